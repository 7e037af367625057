#pragma once

#include <array>
#include <string_view>

namespace keswin::ftp {

/// Numbers of the texts that the engine shows as its status.
enum EngineTextId : int {
    kTextResolving = 572,
    kTextAttempting = 573,
    kTextAborting = 574,
    kTextAbortingConnect = 575,
    kTextWaitingWelcome = 576,
    kTextSentUser = 577,
    kTextSentPassword = 578,
    kTextSentAccount = 579,
    kTextDetermining = 580,
    kTextChangingDir = 581,
    kTextMakingDir = 582,
    kTextRemovingDir = 583,
    kTextGettingDir = 584,
    kTextDeleting = 585,
    kTextRenaming = 586,
    kTextRenamingTo = 587,
    kTextSettingMode = 588,
    kTextOpeningData = 590,
    kTextSendingCommand = 591,
    kTextGettingList = 592,
    kTextReceiving = 593,
    kTextSending = 594,
};

struct EngineText {
    int id;
    std::string_view english;
};

inline constexpr std::array<EngineText, 22> kEngineTexts{{
    {kTextResolving, "Resolving host address: "},
    {kTextAttempting, "Attempting connection to "},
    {kTextAborting, "Aborting operation"},
    {kTextAbortingConnect, "Aborting connection attempt"},
    {kTextWaitingWelcome, "Connected: waiting for reply"},
    {kTextSentUser, "Sent user name: waiting for reply"},
    {kTextSentPassword, "Sent password: waiting for reply"},
    {kTextSentAccount, "Sent account: waiting for reply"},
    {kTextDetermining, "Determining host type"},
    {kTextChangingDir, "Changing host dir"},
    {kTextMakingDir, "Making host dir"},
    {kTextRemovingDir, "Removing host dir"},
    {kTextGettingDir, "Getting current host dir"},
    {kTextDeleting, "Deleting file"},
    {kTextRenaming, "Renaming file"},
    {kTextRenamingTo, "Renaming file"},
    {kTextSettingMode, "Setting transfer mode"},
    {kTextOpeningData, "Opening data channel"},
    {kTextSendingCommand, "Sending FTP command"},
    {kTextGettingList, "Getting host directory list"},
    {kTextReceiving, "Receiving file from host"},
    {kTextSending, "Sending file to host"},
}};

inline std::string_view EngineTextOf(int id) {
    for (const auto& text : kEngineTexts)
        if (text.id == id) return text.english;
    return {};
}

}  // namespace keswin::ftp
