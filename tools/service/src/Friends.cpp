/*
 * Turns one fixed table of players into a JSON friends list and, for a given id, a small portrait
 * painted from overlapping discs. The "nid" in the list is the same id that finds the portrait, so
 * the table ties the two together. Nothing is kept between calls.
 */
#include "tools/service/src/Friends.h"

#include <algorithm>

#include "framework/src/data/Json.h"
#include "tools/service/src/Account.h"

namespace service {

namespace {

using engine::Color;
using engine::Point;

struct Friend {
    std::string_view id;
    const char* firstName;
    const char* lastName;
    int bestScore;  ///< Metres.
    Color feathers;
    Color backdrop;
};

constexpr Friend kFriends[] = {
    {"100000000000101", "Robin", "Redcrest", 1480, {185, 118, 63}, {255, 238, 156}},
    {"100000000000102", "Merle", "Dubois", 320, {154, 98, 224}, {143, 220, 247}},
    {"100000000000103", "Paloma", "Vega", 5210, {255, 143, 177}, {25, 194, 180}},
    {"100000000000104", "Jay", "Skylark", 760, {47, 155, 232}, {255, 212, 42}},
    {"100000000000105", "Wren", "Fink", 95, {108, 201, 63}, {255, 248, 230}},
    {"100000000000106", "Zoé", "Colibri", 2650, {25, 194, 180}, {255, 154, 60}},
};

/// Pixels; the size of a profile picture, and all that the game shows of one.
constexpr int kPortraitSide = 50;
/// Pixels to a unit of the drawing, which is 100 units wide.
constexpr float kUnit = kPortraitSide / 100.f;
// In units of the drawing, added to a disc's radius: 3 units make a rim of 1.5 pixels.
constexpr float kOutline = 3;
constexpr Color kInk = {43, 36, 64};
constexpr Color kBeak = {253, 103, 12};

// Visits every pixel of the picture, so a disc may run over the edge without any clipping. Where
// the cover is 0 the mix gives back the colour that was there.
void paintDisc(engine::Picture& picture, Point center, float radius, Color color) {
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            const Point offset = Point{static_cast<float>(x), static_cast<float>(y)} - center;
            // Fades the rim over one pixel. With a radius of 20, a pixel 19 away is fully covered,
            // one 19.75 away by a quarter, and one 20 away not at all.
            const float cover = std::clamp(radius - offset.length(), 0.f, 1.f);
            const auto mix = [cover](float under, float over) {
                return static_cast<std::uint8_t>(std::lerp(under, over, cover));
            };
            engine::ColorA& pixel = picture.at(x, y);
            pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b)};
        }
    }
}

}  // namespace

Json::Value listFriends() {
    Json::Value friends;
    for (const Friend& person : kFriends) {
        const std::string id(person.id);
        // Derived just as authenticate() derives it, so logging in with this id as "nid" opens the
        // account with this zpid.
        Json::Value& entry = friends.append(qv::json::objectOf({{"zpid", Account::zpidOf(id)}}));
        entry["facebook"] =
            qv::json::objectOf({{"nid", id}, {"firstname", person.firstName}, {"lastname", person.lastName}});
        entry["data"]["game_data"]["current_best_score"]["best_score"] = person.bestScore;
    }
    return friends;
}

engine::Picture drawPortrait(std::string_view id) {
    const Friend* person = std::ranges::find(kFriends, id, &Friend::id);
    if (person == std::end(kFriends)) return {};

    // Centres and radii are in units of the drawing. The order matters, since later discs cover
    // earlier ones: the big one must come before the white ones, and those before their dark
    // centres. The big one reaches down to 62 + 39 = 101 units and so is cut off by the lower
    // edge.
    const struct {
        Point center;
        float radius;
        Color color;
    } discs[] = {
        {{41, 21}, 7, person->feathers},
        {{53, 17}, 9, person->feathers},
        {{50, 62}, 39, person->feathers},
        {{36, 51}, 12, engine::kWhite},
        {{64, 51}, 12, engine::kWhite},
        {{39, 52}, 2, kInk},
        {{61, 52}, 2, kInk},
        {{50, 76}, 6, kBeak},
        {{50, 69}, 9, kBeak},
    };
    engine::Picture picture(kPortraitSide, kPortraitSide, engine::withAlpha(person->backdrop));
    for (const auto& [center, radius, color] : discs) {
        // The larger ink disc goes first, and the coloured one leaves only its rim showing. For
        // the radius of 39 they measure (39 + 3) * 0.5 + 0.5 = 21.5 and 39 * 0.5 + 0.5 = 20
        // pixels. The added half pixel centres the soft rim on the true radius.
        paintDisc(picture, center * kUnit, (radius + kOutline) * kUnit + 0.5f, kInk);
        paintDisc(picture, center * kUnit, radius * kUnit + 0.5f, color);
    }
    return picture;
}

}  // namespace service
