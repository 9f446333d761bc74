/*
 * Fills one block of the podium and keeps it up to date. The constructor builds the cup, prize,
 * distance, name and picture and adds them to the podium layer it is given, keeping references to
 * the three nodes that change later. Every update looks the friend up again by place, so no
 * pointer to user data outlives a change of the ranking.
 */
#include "game/src/views/social/SpecificWeekPlayer.h"

#include "game/src/components/Pieces.h"
#include "game/src/data/social/PlumeoUserData.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Dictionaries.h"

namespace plumeo {

namespace {

using engine::Sprite;

constexpr float kPictureSide = 200;  ///< Design pixels.
// Indexed by place, so a place must lie between 0 and 2.
constexpr const char* kCups[] = {DictionaryComponents::WEEK_CUP_1, DictionaryComponents::WEEK_CUP_2,
                                 DictionaryComponents::WEEK_CUP_3};

engine::Label* greyLabel(const std::string& text, float designSize) {
    return makeLabel(text, designSize, ColorPalette::COLOR_GREY);
}

}  // namespace

// A `sizeFactor` of 1 writes the distance at size 60, and 3 writes it at 80.
SpecificWeekPlayer::SpecificWeekPlayer(int place, int sizeFactor, engine::Layer* podium)
    : FriendPicture(kPictureSide),
      m_place(place),
      m_distance(greyLabel("2500m", static_cast<float>(10 * sizeFactor + 50))),
      m_name(greyLabel("Vara", 30)),
      m_picture(Sprite::fromFrame(DictionaryComponents::PICTURE_FRIEND)) {
    const engine::Size block = podium->getContentSize();
    // Centres a node across the block. Heights count from the block's bottom, and those read from
    // a sprite are multiplied by Scaler::Scale to match the scaled nodes.
    const auto add = [&](Node* node, float y) { podium->addChild(placed(scaled(node), {block.width / 2, y})); };

    Sprite* cup = Sprite::fromFrame(kCups[place]);
    Sprite* prize = Sprite::fromFrame(DictionaryComponents::ICON_VARA);
    const engine::Size prizeSize = prize->getContentSize();
    // The winner's block reads "x3" (3 - 0) and the third one's "x1" (3 - 2).
    prize->addChild(placed(greyLabel("x" + std::to_string(kPlaces - place), 30), prizeSize.at(0.75f, 0.5f)));
    m_name->setFontName("Arial");

    add(cup, block.height);
    add(prize, prizeSize.height * Scaler::Scale * 0.1f);
    add(m_distance, block.height - cup->getContentSize().height * Scaler::Scale / 2);
    add(m_name, prizeSize.height * Scaler::Scale * 0.75f);
    add(m_picture, block.height / 2);
}

void SpecificWeekPlayer::loading() {
    m_distance->setText("Loading...");
    m_name->setText("Loading...");
}

void SpecificWeekPlayer::refresh() {
    const PlumeoUserData* person = findFriend();
    m_name->setVisible(person != nullptr);
    m_picture->setVisible(person != nullptr);
    m_distance->setVisible(person != nullptr);
    if (person) showTexts(*person);
    loadPicture();
}

void SpecificWeekPlayer::loadPicture() {
    if (const PlumeoUserData* person = findFriend()) showPictureOf(*person, m_picture);
}

// A download can end after the ranking has changed. The texts are written for whoever holds the
// place now, but the picture is passed on only if its address is still that friend's, so a late
// one cannot end up under another name.
void SpecificWeekPlayer::pictureDownloaded(const std::string& url, const engine::Picture& picture) {
    const PlumeoUserData* person = findFriend();
    if (!person) return;
    showTexts(*person);
    if (person->getPicture() == url) FriendPicture::pictureDownloaded(url, picture);
}

const PlumeoUserData* SpecificWeekPlayer::findFriend() const {
    return GameManager::getInstance()->getFriendAtIndex(m_place);
}

void SpecificWeekPlayer::showTexts(const PlumeoUserData& person) {
    m_name->setText(person.getFirstName());
    m_distance->setText(std::to_string(person.getCurrentTournamentDistance()) + " m");
}

}  // namespace plumeo
