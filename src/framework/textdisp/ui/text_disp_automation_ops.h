#pragma once

#include "framework/session/emulator_automation.h"

namespace keswin {

class CTextDispDoc;

/// The shared emulator members that a text-display session answers from its document: the
/// pointer's cell, the screen written to a file, the cell size, and keyboard maps loaded by name.
/// The personality's automation part derives from it and adds what its engine answers. UI thread.
class CTextDispAutomationOps : public session::CEmulatorAutomationOps {
public:
    explicit CTextDispAutomationOps(CTextDispDoc& document) : text_document_(document) {}

    int Origin() const override;
    session::ScreenPosition GetMousePosition() override;
    session::ScreenPosition GetInitialMousePosition() override;
    bool ScreenToFile(const std::filesystem::path& path) override;
    int GetFontHeight() override;
    int GetFontWidth() override;
    bool GetFontAutoSize() override;
    void SetFontSize(int width, int height, bool automatic) override;
    bool LoadKeyboardMap(const std::string& name) override;
    bool StartCapture(const std::filesystem::path& path, bool* running) override;
    void EndCapture() override;
    int CaptureFileHandling() override;
    void SetCaptureFileHandling(int value) override;

private:
    CTextDispDoc& text_document_;
};

}  // namespace keswin
