#include "framework/session/command_texts.h"

namespace keswin::session {

namespace {

constexpr StringEntry kCommandTexts[] = {
    {text_id::PasteFromFileTitle, "Paste from File"},
    {text_id::StartPaste, "&Start Paste"},
    {text_id::CaptureTitle, "Capture"},
    {text_id::StartCapture, "&Start Capture"},
    {text_id::StopCaptureMenu, "Stop &Capture"},
    {text_id::StartCaptureMenu, "Start &Capture..."},
    {text_id::PasteFilter, "Text Files|*.TXT|All Files|*.*|"},
    {text_id::CaptureFilter, "All Incoming Data|*.CAP|Text Only|*.TXT|"},
    {text_id::ConvertFromHost, "Characters will be converted from host characters to %s characters."},
    {text_id::ConvertToHost, "Characters will be converted from %s characters to host characters."},
    {text_id::NoConversion, "Characters will not be converted."},
    {text_id::ReplayTitle, "Replay captured file"},
    {text_id::ReplayFilter, "All Incoming Data|*.CAP|Text Files|*.TXT|All Files|*.*|"},
    {text_id::CopyToFileTitle, "Copy to File"},
    {text_id::CopyToFileFilter, "All Files (*.*)|*.*|Text Files (*.TXT)|*.TXT||"},
    {text_id::CaptureIntro,
     "Select the file where you want to save all incoming data.  To stop the capture, select Stop "
     "Capture on the Tools menu."},
    {text_id::PasteIntro,
     "Select the files you want to paste to the host.  To change the rate at which characters are sent "
     "to the host, click the Properties button."},
    {text_id::CopyScreenCheck, "Copy screen to &beginning of capture file"},
    {text_id::ConvertCheck, "&Convert international characters"},
    {text_id::ModifyButton, "&Modify..."},
    {text_id::PropertiesButton, "&Properties..."},
    {text_id::CopyToFileFailed, "The selection could not be written to %s."},
    {text_id::PopupKeyboardsFailed, "Unable to initialize popup keyboards."},
    {text_id::PcKeyLabel, "PC Key: "},
};

}  // namespace

std::span<const StringEntry> CommandTexts() {
    return kCommandTexts;
}

}  // namespace keswin::session
