/*
 * Builds asset paths, a web address and server ids from fixed patterns, so callers pass just the
 * part that varies. The normal and small bitmap fonts depend on the current pixel scale, looked up
 * at each call, and the title picture on the device's language.
 */
#include "game/src/utils/ResourcesFinder.h"

#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Strings.h"
#include "game/src/utils/Locale.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

struct BitmapFonts {
    float pixelScale;
    const char* normal;
    const char* small;
};

constexpr BitmapFonts kBitmapFonts[] = {
    {0.25f, "data/font/fnt/32x32.fnt", "data/font/fnt/16x16.fnt"},
    {0.375f, "data/font/fnt/48x48.fnt", "data/font/fnt/32x32.fnt"},
    {0.5f, "data/font/fnt/64x64.fnt", "data/font/fnt/48x48.fnt"},
};
// Serves scale 1 and any scale that the table does not list.
constexpr BitmapFonts kLargestBitmapFonts = {1, "data/font/fnt/128x128.fnt", "data/font/fnt/64x64.fnt"};

const BitmapFonts& getBitmapFonts() {
    for (const BitmapFonts& fonts : kBitmapFonts) {
        // The three listed scales are exact in binary, so comparing with == works when PixelScale
        // holds one of those values. At 0.375 the normal font is 48x48 and the small one 32x32.
        if (fonts.pixelScale == Scaler::PixelScale) return fonts;
    }
    return kLargestBitmapFonts;
}

}  // namespace

const char* ResourcesFinder::getTtfFilePath() {
    return "data/font/Groboldovotf.ttf";
}

const char* ResourcesFinder::getFntFilePathNormal() {
    return getBitmapFonts().normal;
}

const char* ResourcesFinder::getFntFilePathSmall() {
    return getBitmapFonts().small;
}

const char* ResourcesFinder::getFntFilePath() {
    return "data/font/font_score.fnt";
}

std::string ResourcesFinder::getLayoutFile(std::string_view name) {
    // The name is appended as it is, so it must bring its own extension, unlike a sound's name.
    return "exports/Scenes/" + std::string(name);
}

std::string ResourcesFinder::getWavFile(std::string_view name) {
    return "plumeosounds/" + std::string(name) + ".wav";
}

std::string ResourcesFinder::getTitlePicture() {
    // A French device gets "splash/titre_fr_FR.png", and one without a language of its own gets
    // the en_US picture.
    return qv::createWithFormat("splash/titre_%s.png", getDeviceLocale("en_US").c_str());
}

std::string ResourcesFinder::getUrlShareImages(std::string_view name) {
    return "https://" + qv::settings().shareImageHost + "/plumeocloud/Images/" + std::string(name);
}

const char* ResourcesFinder::getFrameworkId(std::string_view environment) {
    if (environment == "preprod") return "151";
    // Any unrecognised name, the empty one included, gets "147" rather than the production id.
    return environment == "prod" ? "144" : "147";
}

}  // namespace plumeo
