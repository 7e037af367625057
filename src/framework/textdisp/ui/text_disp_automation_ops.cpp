/*
 * Forwards the shared script members to the text document, which answers for a missing host or
 * display itself. What is added here is the form of a position: a cell together with the origin it
 * is counted from.
 */
#include "framework/textdisp/ui/text_disp_automation_ops.h"

#include "framework/textdisp/ui/text_disp_doc.h"

namespace keswin {

int CTextDispAutomationOps::Origin() const {
    return text_document_.CoordinateOrigin();
}

session::ScreenPosition CTextDispAutomationOps::GetMousePosition() {
    int row = -1, column = -1;
    // The document has already added the origin to this cell. On failure all three values are -1,
    // so a script can tell it from a real cell.
    if (!text_document_.GetMousePosition(&row, &column)) return {-1, -1, -1};
    return {row, column, Origin()};
}

session::ScreenPosition CTextDispAutomationOps::GetInitialMousePosition() {
    // Where a mouse action last ran its macro; the members add the origin.
    int row = 0, column = 0;
    // Before any mouse macro has run, or without a mouse handler, the answer is cell 0, 0 with the
    // valid origin.
    if (!text_document_.GetMacroMouseCell(&row, &column)) return {0, 0, Origin()};
    return {row, column, Origin()};
}

bool CTextDispAutomationOps::ScreenToFile(const std::filesystem::path& path) {
    return text_document_.ScreenToFile(path);
}

int CTextDispAutomationOps::GetFontHeight() {
    return text_document_.GetFontHeight();
}

int CTextDispAutomationOps::GetFontWidth() {
    return text_document_.GetFontWidth();
}

bool CTextDispAutomationOps::GetFontAutoSize() {
    return text_document_.GetFontAutoSize();
}

void CTextDispAutomationOps::SetFontSize(int width, int height, bool automatic) {
    text_document_.SetFontSize(width, height, automatic);
}

// The named map becomes the session's auxiliary map, the same one that LoadDocument restores from
// the settings.
bool CTextDispAutomationOps::LoadKeyboardMap(const std::string& name) {
    return text_document_.SetAuxiliaryKeymap(name);
}

bool CTextDispAutomationOps::StartCapture(const std::filesystem::path& path, bool* running) {
    return text_document_.CaptureToFile(path, running);
}

void CTextDispAutomationOps::EndCapture() {
    text_document_.EndCapture();
}

int CTextDispAutomationOps::CaptureFileHandling() {
    return text_document_.CaptureFileHandling();
}

void CTextDispAutomationOps::SetCaptureFileHandling(int value) {
    text_document_.SetCaptureFileHandling(value);
}

}  // namespace keswin
