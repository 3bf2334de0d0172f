/*
 * Keeps the process-wide links in one function-local static, made on first use and shared by every
 * getter and setter here.
 */
#include "assets/loading/AssetServices.h"

#include "assets/store/EmbeddedFiles.h"
#include "model/settings/ApplicationProperties.h"

namespace tovik {
namespace {

struct Links {
    HttpClient* http = nullptr;
    Audio* audio = nullptr;
    std::filesystem::path applicationDirectory;
};

Links& links() {
    static Links all;
    return all;
}

} // namespace

HttpClient* AssetServices::http() {
    return links().http;
}

void AssetServices::setHttp(HttpClient* client) {
    links().http = client;
}

Audio* AssetServices::audio() {
    return links().audio;
}

void AssetServices::setAudio(Audio* audio) {
    links().audio = audio;
}

const std::filesystem::path& AssetServices::applicationDirectory() {
    return links().applicationDirectory;
}

void AssetServices::setApplicationDirectory(std::filesystem::path directory) {
    links().applicationDirectory = std::move(directory);
    // The new path is stored before this, so embedded files read afterwards are looked for under
    // it.
    EmbeddedFiles::forget();
    // The lambda reads the skin when it is called, not now; a missing file gives an empty text.
    ApplicationProperties::setSkinSource([] { return EmbeddedFiles::text(EmbeddedFiles::SKIN).value_or(""); });
}

void AssetServices::reset() {
    links() = {};
    EmbeddedFiles::forget();
}

} // namespace tovik
