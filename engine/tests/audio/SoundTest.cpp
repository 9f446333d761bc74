/*
 * Checks the decoding of WAV bytes into 16-bit samples at a wanted rate. The files are built in
 * memory: a description with sensible defaults is turned into header and data, and a test changes
 * just the fields it is about. Some descriptions contradict themselves on purpose, to show which
 * damage is refused and which is read as far as it goes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/src/audio/Sound.h"

namespace engine {
namespace {

constexpr int kRate = 44100;

// Appends the lowest `size` bytes of the value, the least significant first, as WAV wants: 0x1234
// in two bytes becomes 34 12.
void append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

struct Wav {
    int format = 1;  ///< Uncompressed integers.
    int channels = 1;
    int rate = kRate;
    int bits = 16;
    std::string samples = {};
    /// What the header claims, when it lies.
    std::optional<std::uint32_t> claimedDataBytes = {};

    // Writes the 44-byte header and then the samples. The fields are not checked against each
    // other, so an impossible format passes through to the decoder.
    std::string bytes() const {
        std::string wav = "RIFF";
        // The size of what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
        // the data chunk's header make 36, plus the samples.
        append(wav, 36 + samples.size(), 4);
        wav += "WAVEfmt ";
        append(wav, 16, 4);
        append(wav, format, 2);
        append(wav, channels, 2);
        append(wav, rate, 4);
        // Bytes a second, then bytes a frame: 16-bit stereo at 44100 gives 176400 and 4.
        append(wav, rate * channels * bits / 8, 4);
        append(wav, channels * bits / 8, 2);
        append(wav, bits, 2);
        wav += "data";
        append(wav, claimedDataBytes.value_or(samples.size()), 4);
        return wav + samples;
    }
};

/// 16-bit little-endian samples.
std::string samples16(std::initializer_list<std::int16_t> values) {
    std::string bytes;
    for (const std::int16_t value : values) append(bytes, static_cast<std::uint16_t>(value), 2);
    return bytes;
}

TEST(SoundTest, SixteenBitsAtTheMixersRateAreTakenAsTheyStand) {
    const auto mono = decodeWav(Wav{.samples = samples16({0, 1, -1, 32767, -32768})}.bytes(), kRate);
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_THAT(mono->samples, testing::ElementsAre(0, 1, -1, 32767, -32768));

    const auto stereo = decodeWav(Wav{.channels = 2, .samples = samples16({5, -5, 7, -7})}.bytes(), kRate);
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->getFrameCount(), 2u);
    EXPECT_THAT(stereo->samples, testing::ElementsAre(5, -5, 7, -7));
}

TEST(SoundTest, OtherFormatsAreConvertedToSixteenBitsAtTheMixersRate) {
    // Eight-bit samples are unsigned: 0x80 is silence and 0xff nearly full.
    const auto sound = decodeWav(Wav{.rate = kRate / 2, .bits = 8, .samples = std::string(100, '\xff')}.bytes(), kRate);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 1);
    // 100 frames at half the rate become about 200. The margin of 4 leaves room for what the
    // conversion does at the ends.
    EXPECT_NEAR(static_cast<double>(sound->getFrameCount()), 200, 4);
    // Taken from the middle, away from the ends of the conversion. Full scale is (255 - 128) * 256
    // = 32512, hence the bound of 30000.
    EXPECT_GT(sound->samples[sound->samples.size() / 2], 30000);

    // Six channels mix down to two.
    const auto surround = decodeWav(Wav{.channels = 6, .samples = samples16({1, 2, 3, 4, 5, 6})}.bytes(), kRate);
    ASSERT_TRUE(surround);
    EXPECT_EQ(surround->channels, 2);
    EXPECT_EQ(surround->getFrameCount(), 1u);
}

TEST(SoundTest, BytesThatAreNoSoundWithinBoundsGiveNothing) {
    const std::string valid = Wav{.samples = samples16({1, 2})}.bytes();
    // 61000 one-byte samples at 1000 a second last 61 seconds.
    const std::string aMinuteTooLong = Wav{.rate = 1000, .bits = 8, .samples = std::string(61000, '\x80')}.bytes();
    // The cut at 30 bytes falls inside the format chunk, which ends at byte 36. The last entry
    // begins as a valid file and is refused for its size.
    for (const std::string& bytes : {std::string(), std::string("RIFF"), valid.substr(0, 30), std::string(64, '\0'),
                                     Wav{.format = 0x1234, .samples = samples16({1})}.bytes(),
                                     Wav{.channels = 0, .samples = samples16({1})}.bytes(), aMinuteTooLong,
                                     valid + std::string(kMaxSoundFileBytes, '\0')}) {
        EXPECT_FALSE(decodeWav(bytes, kRate)) << bytes.size() << " bytes";
    }
}

TEST(SoundTest, ADataChunkGivesTheWholeFramesThatAreThereWhateverItsHeaderClaims) {
    // A valid file without samples is a sound of no frames, which differs from the empty result
    // for bytes that are no sound.
    const auto empty = decodeWav(Wav{}.bytes(), kRate);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getFrameCount(), 0u);

    // The header claims 4 GB where 6 bytes follow; the three samples that are there count.
    const auto lying = decodeWav(Wav{.samples = samples16({1, 2, 3}), .claimedDataBytes = 0xffffffff}.bytes(), kRate);
    ASSERT_TRUE(lying);
    EXPECT_THAT(lying->samples, testing::ElementsAre(1, 2, 3));

    // Three samples are one and a half stereo frames, so the 3 is dropped.
    const auto halfAFrame = decodeWav(Wav{.channels = 2, .samples = samples16({1, 2, 3})}.bytes(), kRate);
    ASSERT_TRUE(halfAFrame);
    EXPECT_THAT(halfAFrame->samples, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace engine
