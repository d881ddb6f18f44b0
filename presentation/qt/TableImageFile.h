// A picture of tables or charts (presentation/TableImage) as a PNG image at a pixel density of
// its own, or as an SVG document, written to a file the user chose.
#pragma once

#include <QImage>
#include <filesystem>

#include "platform/TextMeasure.h"
#include "presentation/TableImage.h"

namespace talvernix {

// The picture painted by the window's painter, pixelRatio device pixels to a logical pixel.
QImage renderTableImage(const TableImage& image, qreal pixelRatio);

// SVG where the file's extension is ".svg" (any letter case), PNG otherwise; an existing file is
// replaced whole. false when it cannot be written.
bool saveTableImage(const TableImage& image, const std::filesystem::path& path, qreal pixelRatio,
                    const TextMeasure& measure);

}  // namespace talvernix
