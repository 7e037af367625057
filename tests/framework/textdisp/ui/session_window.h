/*
 * Wires a terminal host, its mouse handling and a real Qt widget into one object, so that a test
 * can send native events and read the results. A key goes from the widget through the key receiver
 * into the host, and what the keyboard map makes of it ends in the engine's action list. Bytes
 * sent out and the hold state end in the document object. The order of the members matters as much
 * as the steps of the constructor, because the host and the mouse handler are given the address of
 * the widget.
 */
#pragma once

// A text-display session without the session framework: a terminal host object with an engine
// that hands its keys to the keyboard map and records the actions, and the window that shows it.

#include <QApplication>
#include <QtTest>
#include <string>
#include <vector>

#include "framework/textdisp/text_disp_host.h"
#include "framework/textdisp/text_disp_mouse.h"
#include "framework/textdisp/ui/text_display_widget.h"

namespace keswin::test {

/// The application of the test program (made by its main).
inline QApplication& App() {
    // Needs a QApplication, not a plain QCoreApplication: the cast would give null and is
    // dereferenced at once.
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

/// Records the key actions that reach it, as the 3270 engine would execute them.
class RecordingEngine final : public CEmulatorEngine {
public:
    explicit RecordingEngine(CTextDispHost& host) : host_(host) {}
    int ReceiveHostData(const std::uint8_t*, int) override { return 0; }
    void KeyboardReceive(CKey* key) override { host_.keyboard().HandleKey(key); }
    void ExecuteKeyAction(const KeyActionRecord& action) override { actions.push_back(action); }
    int GetModel() override { return model; }
    void SetModel(int m) override { model = m; }
    void ResetKey() override { ++resets; }
    std::vector<KeyActionRecord> actions;
    int resets = 0;
    // May be set directly before the host's ApplySettings, as the 43-row test does with 23.
    int model = 21;

private:
    CTextDispHost& host_;
};

class RecordingDocument : public TextDispDocumentLink {
public:
    bool IsOnline() override { return online; }
    void SendData(const std::uint8_t* bytes, int length) override {
        sent.append(reinterpret_cast<const char*>(bytes), length);
    }
    void OnHoldState(bool hold) override { held = hold; }
    bool online = true;
    bool held = false;
    std::string sent;
};

inline constexpr NamedEntry kKeyNames[] = {{"PF1", 1, 1}, {"ENTER", 1, 0x77}};

struct SessionWindow {
    explicit SessionWindow(bool engine_mode = true) {
        // Set before the host is built, since the host receives the personality. The raw pointer
        // is taken before ownership leaves with the unique_ptr, so it is good only while that
        // engine lives.
        personality.create_engine = [this](CTextDispHost& h) {
            auto made = std::make_unique<RecordingEngine>(h);
            engine = made.get();
            return made;
        };
        host = std::make_unique<CTextDispHost>(personality, document);
        host->Initialize(&widget);
        host->InitializeDisplay();
        host->SetActive(true);
        // Line mode skips this step; the test that asks for it looks at the bytes sent and the
        // display, not at engine actions.
        if (engine_mode) host->SetTerminalType(21);
        host->SetKeymapSite(&widget);
        mouse = std::make_unique<CTextDispMouse>(*host, kKeyNames, &widget);
        mouse->ExchangeMouseSettings(nullptr, nullptr);
        widget.SetBuffer(host->display());
        widget.SetMouseHandler(mouse.get());
        widget.SetKeyReceiver([this](CKey& key) { host->KeyboardReceive(&key); });
        host->display()->MoveCursor(23, 79);  // the caret stays off the cells under test
        widget.resize(800, 480);
        widget.show();
        widget.setFocus();
        // Delivers the pending show and resize events, so that cell positions are settled before a
        // test asks for them.
        QApplication::processEvents();
    }
    // Members go in reverse order, the mouse handler before the widget, so the widget has to let
    // go of it first.
    ~SessionWindow() { widget.SetMouseHandler(nullptr); }

    std::vector<std::int32_t> KeyNumbers() const {
        std::vector<std::int32_t> out;
        // A record with key number 0 counts as a character and is listed negated: '@' becomes
        // -0x40 and cannot be taken for key 0x40.
        for (const auto& a : engine->actions) out.push_back(a.key_number ? a.key_number : -a.character);
        return out;
    }
    // Text is not wrapped or clipped here. PutCell takes the screen row, while InvalidateCells
    // takes it with page().top added.
    void Put(int row, int column, const std::string& text, std::uint8_t pair = 0,
             std::uint16_t attributes = 0) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            CTextDispCell cell;
            cell.character = static_cast<std::uint8_t>(text[i]);
            cell.colour_pair = pair;
            cell.attributes = attributes;
            host->display()->PutCell({row, column + static_cast<int>(i), 0}, cell, false);
            host->display()->InvalidateCells(host->display()->page().top + row, column + static_cast<int>(i),
                                             column + static_cast<int>(i), false);
        }
        host->display()->UpdateView(false, false);
    }
    // Aims at the middle of the cell: with cells of 10 x 20 that is 5 right and 10 down from its
    // corner.
    QPoint Centre(int row, int column) const {
        const auto [x, y] = host->display()->CellToPoint(host->display()->page().top + row, column);
        return QPoint(x + host->display()->cell_width() / 2, y + host->display()->cell_height() / 2);
    }

    // Has to stay the first member, because members are initialised in the order of declaration.
    bool app_ready = (App(), true);  // the application exists before the window
    TextDispPersonality personality{"Test", &Colours3270(), 3, &Brantix3270DefaultMap(), 21, 36, {}};
    RecordingDocument document;
    ui::TextDisplayWidget widget;
    RecordingEngine* engine = nullptr;
    std::unique_ptr<CTextDispHost> host;
    std::unique_ptr<CTextDispMouse> mouse;
};

}  // namespace keswin::test
