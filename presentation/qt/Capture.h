// The picture of the window that "画面キャプチャJPG.OUT" saves: the client area painted at the
// top-left of an image of the window's outer size, under a band that says what it shows, written
// as JPEG.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "presentation/TableImage.h"

class QWidget;

namespace talvernix {

// "Form" + stamp + ".jpg".
std::string captureFileName(std::string_view stamp);

// The part of the image outside the client area has the colour background. With a heading
// (a title), its band (presentation/TableImage) stands above the window's picture, as wide as the
// window or as its texts need.
QImage captureWindow(QWidget& clientArea, const QSize& outerSize, const QColor& background,
                     const TableImage& heading = TableImage{});

// JPEG with quality 90, in a new file: where path is taken, the next free name (writeNewFile of
// platform/FileStore.h). The path written, or nullopt when it cannot be written.
std::optional<std::filesystem::path> saveJpeg(const QImage& image,
                                              const std::filesystem::path& path);

}  // namespace talvernix
