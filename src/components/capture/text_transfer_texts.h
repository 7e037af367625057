#pragma once

#include <string_view>

#include "utility/string_tables.h"

namespace keswin::textxr {

/// The resource key of the capture and paste engine's texts.
inline constexpr std::string_view kResourceKey = "Components\\TextTransfer";

namespace text_id {
inline constexpr unsigned FileExists = 100, CannotWriteCapture = 101, CannotReadPaste = 102,
                          CaptureCaption = 103, PasteCaption = 104;
}  // namespace text_id

inline constexpr StringEntry kTextTransferStrings[] = {
    {text_id::FileExists,
     "The file %s already exists.\n\nClick Yes to add the incoming data at its end, No to replace it, "
     "or Cancel to capture nothing."},
    {text_id::CannotWriteCapture, "The capture file %s cannot be written. The capture did not start."},
    {text_id::CannotReadPaste, "The file %s cannot be read. Nothing more was pasted."},
    {text_id::CaptureCaption, "Capture"},
    {text_id::PasteCaption, "Paste from File"},
};

}  // namespace keswin::textxr
