// Painting the window into an image and writing it as JPEG.
#include "presentation/qt/Capture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/FileStore.h"
#include "platform/qt/QPainterCanvas.h"

namespace talvernix {

std::string captureFileName(std::string_view stamp) {
  return "Form" + std::string(stamp) + ".jpg";
}

QImage captureWindow(QWidget& clientArea, const QSize& outerSize, const QColor& background,
                     const TableImage& heading) {
  const QSize window = outerSize.expandedTo(QSize(1, 1));
  ImageSize band;
  if (!heading.title.empty()) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QPainterCanvas measure(painter);
    band = pictureBandSize(heading, measure);
  }
  QImage image(std::max(window.width(), band.width), window.height() + band.height,
               QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  if (band.height > 0) {
    QPainterCanvas canvas(painter);
    paintPictureBand(canvas, heading, image.width());
  }
  clientArea.render(&painter, QPoint(0, band.height));
  return image;
}

std::optional<std::filesystem::path> saveJpeg(const QImage& image,
                                              const std::filesystem::path& path) {
  // Encoded in memory first, so a full disk leaves no truncated picture behind.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, QByteArrayLiteral("jpeg"));
  writer.setQuality(90);
  if (!writer.write(image)) return std::nullopt;
  std::error_code error;
  return writeNewFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                      error);
}

}  // namespace talvernix
