// Painting the window into an image and writing it as JPEG.
#include "presentation/qt/Capture.h"

#include <QImageWriter>
#include <QPainter>
#include <QWidget>

namespace talvernix {

std::string captureFileName(std::string_view stamp) {
  return "Form" + std::string(stamp) + ".jpg";
}

QImage captureWindow(QWidget& clientArea, const QSize& outerSize, const QColor& background) {
  QImage image(outerSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  clientArea.render(&painter, QPoint(0, 0));
  return image;
}

bool saveJpeg(const QImage& image, const std::filesystem::path& path) {
  QImageWriter writer(QString::fromStdU16String(path.u16string()), QByteArrayLiteral("jpeg"));
  writer.setQuality(90);
  return writer.write(image);
}

}  // namespace talvernix
