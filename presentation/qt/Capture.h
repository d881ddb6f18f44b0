// The picture of the window that "画面キャプチャJPG.OUT" saves: the client area painted at the
// top-left of an image of the window's outer size, written as JPEG.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace talvernix {

// "Form" + stamp + ".jpg".
std::string captureFileName(std::string_view stamp);

// The part of the image outside the client area has the colour background.
QImage captureWindow(QWidget& clientArea, const QSize& outerSize, const QColor& background);

// JPEG with quality 90, in a new file: where path is taken, the next free name (writeNewFile of
// platform/FileStore.h). The path written, or nullopt when it cannot be written.
std::optional<std::filesystem::path> saveJpeg(const QImage& image,
                                              const std::filesystem::path& path);

}  // namespace talvernix
