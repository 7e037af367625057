#pragma once

#include <QAbstractPrintDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "framework/textdisp/print_settings.h"
#include "framework/textdisp/text_disp_buffer.h"

class QPagedPaintDevice;
class QPainter;

namespace keswin::ui {

using keswin::CPrintFontInfo;

/// Prints text of the display on a paged device (a printer, or a PDF file where no printer is):
/// the selection, the screen, the screen with its history, or a screen queued for direct printing.
/// Lines run down the page with page breaks; each run of characters is drawn in its set's face.
class ScreenPrinter {
public:
    enum Kind { Selection = 0, Screen = 1, ScreenAndHistory = 2, Direct = 3 };

    explicit ScreenPrinter(CTextDispBuffer& buffer) : buffer_(buffer) {}

    /// The kind that the print dialog's range chose: its selection, its current page (the screen),
    /// or all (the screen with its history, where history can be printed; else the screen).
    static Kind KindForRange(QAbstractPrintDialog::PrintRange range, bool can_print_history);
    /// Prints; false when there was no text to print.
    bool PrintScreen(int kind, QPagedPaintDevice& device);
    /// Prepares the screen rows from a row on for direct printing; false when there is no text.
    bool QueueScreenPrint(int first_row, bool blank_protected);
    /// Prints a text block: plain text, or the character-set form (a 0 byte, then each character
    /// after its character-set byte).
    void PrintText(const std::string& text, QPainter& painter, QPagedPaintDevice& device);
    int ReadWriteConfig(IConfigReadWrite* config);
    /// Takes a session's printer fonts and form feed.
    void UseSettings(const CTextDispPrintSettings& settings) {
        normal_font = settings.normal_font;
        alternate_font = settings.alternate_font;
        form_feed = settings.form_feed;
    }

    /// The session's printer pane: 1 ("Print") while a job runs, 0 (hidden) afterwards.
    std::function<void(int state)> show_pane;
    CPrintFontInfo normal_font, alternate_font;
    int form_feed = 0;
    bool alternate_size = false;

private:
    bool PrintKind(int kind, QPagedPaintDevice& device);

    CTextDispBuffer& buffer_;
    std::optional<std::string> direct_;
};

}  // namespace keswin::ui
