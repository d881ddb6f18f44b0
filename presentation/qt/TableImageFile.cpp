// Painting a table picture into an image and writing it as PNG or SVG.
#include "presentation/qt/TableImageFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/FileStore.h"
#include "platform/qt/QPainterCanvas.h"

namespace talvernix {

QImage renderTableImage(const TableImage& image, qreal pixelRatio) {
  ImageSize size;
  {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QPainterCanvas measure(painter);
    size = tableImageSize(image, measure);
  }
  pixelRatio = std::max<qreal>(pixelRatio, 1);
  QImage picture(qRound(std::max(size.width, 1) * pixelRatio),
                 qRound(std::max(size.height, 1) * pixelRatio), QImage::Format_RGB32);
  picture.setDevicePixelRatio(pixelRatio);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  QPainterCanvas canvas(painter);
  paintTableImage(canvas, image);
  return picture;
}

bool saveTableImage(const TableImage& image, const std::filesystem::path& path, qreal pixelRatio,
                    const TextMeasure& measure) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".svg") return !replaceFile(path, tableImageSvg(image, measure));
  // Encoded in memory first, so a full disk leaves no truncated picture behind.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!renderTableImage(image, pixelRatio).save(&buffer, "PNG")) return false;
  return !replaceFile(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace talvernix
