#include "common/console/json_document.h"

#include "common/console/file_saving.h"
#include "common/console/textfile.h"

#include <charconv>
#include <cmath>

std::string jsonRealText(Real x) {
    if (!std::isfinite(x)) return "null";
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, jsonRealDigits).ptr;
    std::string result(text, end);
    if (result.find_first_of(".e") == std::string::npos) result += ".0";
    return result;
}

template <>
void nlohmann::detail::serializer<JsonDocument>::dump_float(Real x, std::false_type) {
    const std::string text = jsonRealText(x);
    o->write_characters(text.c_str(), text.size());
}

bool writeJsonFile(const std::string& path, const JsonDocument& document) {
    // Texts go out as UTF-8; a file name that is not valid UTF-8 has its
    // stray bytes replaced (U+FFFD) instead of stopping the writer.
    const std::string text = document.dump(2, ' ', false, nlohmann::detail::error_handler_t::replace);
    return saveTextFile(path, [&](TextFileWriter& file) {
        file << text;
        file.endLine();
    });
}
