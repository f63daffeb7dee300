/*
 * Loads named SVG files from the sources folder as pictures, and keeps the bold lettering ready
 * beside them. One path passes the requested size to the SVG loader; the other rewrites the
 * document text first, so each axis gets its own scale. Both add the file path to a fault, since
 * the lower layers do not know which file they were given.
 */
#include "tools/art/Studio.h"

#include <exception>
#include <string>

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"

namespace art {

Studio::Studio(std::filesystem::path sources, const std::filesystem::path& fonts)
    : sources_(std::move(sources)), bold_(fonts / "FZZDHJW.font") {}

namespace {

/// The document with its drawing scaled to width × height: its own size read from the root's width and
/// height, the root replaced by one of the new size around a scaling group.
std::string StretchedDocument(const std::string& document, int width, int height) {
    const std::size_t root = document.find("<svg");
    const std::size_t body = document.find('>', root);
    const std::size_t end = document.rfind("</svg>");
    if (root == std::string::npos || body == std::string::npos || end == std::string::npos || end < body) {
        throw engine::Fault("not an SVG document");
    }
    const auto attribute = [&](std::string_view name) {
        // Built piece by piece: GCC 12 reports a false overlap (-Wrestrict) for " " + std::string(name).
        std::string mark = " ";
        // The leading space keeps "stroke-width" from matching "width", and the check against body
        // rejects a match beyond the root tag.
        mark.append(name).append("=\"");
        const std::size_t at = document.find(mark, root);
        if (at == std::string::npos || at > body) throw engine::Fault("the document has no " + std::string(name));
        // std::stod reads the leading number and ignores what follows, so "64px" counts as 64.
        return std::stod(document.substr(at + mark.size()));
    };
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    // A 100 × 50 document stretched to 200 × 200 gets scale(2 4). The old root tag is dropped with
    // its other attributes, so the drawing must use the units of its width and height.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\"><g transform=\"scale(" + std::to_string(width / attribute("width")) + " " +
           std::to_string(height / attribute("height")) + ")\">" + document.substr(body + 1, end - body - 1) +
           "</g></svg>";
}

}  // namespace

Raster Studio::Source(std::string_view name, int width, int height) const {
    const std::filesystem::path file = sources_ / (std::string(name) + ".svg");
    try {
        return Raster::FromSvg(engine::File::ReadAllText(file), width, height);
    } catch (const engine::Fault& fault) {
        throw engine::Fault(file.string() + ": " + fault.what());
    }
}

Raster Studio::Stretched(std::string_view name, int width, int height) const {
    const std::filesystem::path file = sources_ / (std::string(name) + ".svg");
    try {
        return Raster::FromSvg(StretchedDocument(engine::File::ReadAllText(file), width, height));
    } catch (const engine::Fault& fault) {
        throw engine::Fault(file.string() + ": " + fault.what());
    } catch (const std::exception&) {
        throw engine::Fault(file.string() + ": its width or height is not a number");
    }
}

}  // namespace art
