#pragma once

#include <string>
#include <string_view>

namespace plumeo {

/// The asset paths and addresses that several places share.
class ResourcesFinder {
public:
    static const char* getTtfFilePath();
    /// The bitmap fonts that suit the chosen asset set.
    static const char* getFntFilePathNormal();
    static const char* getFntFilePathSmall();
    static const char* getFntFilePath();
    static std::string getLayoutFile(std::string_view name);
    static std::string getWavFile(std::string_view name);
    /// The game's title in the device's language, as the loading and the home screens show it.
    static std::string getTitlePicture();
    /// The web address of a picture that goes with a shared post.
    static std::string getUrlShareImages(std::string_view name);
    /// The game's id on the server of that environment: "prod", "preprod" or any other.
    static const char* getFrameworkId(std::string_view environment);
};

}  // namespace plumeo
