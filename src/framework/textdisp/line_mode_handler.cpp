/*
 * Shows host bytes as plain text rows and sends typed or pasted characters to the host, learning
 * on the way who echoes. Type draws a character itself until the host sends the same byte back
 * alone; from then on drawing is left to the host's echo, until Reset. Both paths draw through
 * Write, which starts at the display's cursor and leaves the cursor where the text ended.
 */
#include "framework/textdisp/line_mode_handler.h"

#include <algorithm>

#include "framework/textdisp/text_disp_buffer.h"
#include "platform/key.h"

namespace keswin {

namespace {
constexpr std::uint8_t kCr = 0x0D, kLf = 0x0A, kBackspace = 0x08;
}

void CLineModeHandler::Reset() {
    last_echoed_ = 0;
    remote_echo_ = false;
    EraseInput();
}

void CLineModeHandler::EraseInput() {
    if (CTextDispBuffer* display = host_.display()) display->ClearScreen();
}

int CLineModeHandler::ReceiveHostData(const std::uint8_t* bytes, int length) {
    if (length <= 0) return 0;
    // Typing 'a' with local echo leaves 'a' in last_echoed_; if that one byte is the next data, it
    // is dropped. 0 means no echo is awaited, and any other data ends the wait and is drawn.
    if (length == 1 && last_echoed_ != 0 && bytes[0] == last_echoed_) {
        // The host echoed what was typed; it is on the screen already.
        remote_echo_ = true;
        last_echoed_ = 0;
        return 0;
    }
    last_echoed_ = 0;
    Write(bytes, length);
    return 0;
}

void CLineModeHandler::Write(const std::uint8_t* bytes, int length) {
    CTextDispBuffer* display = host_.display();
    if (!display || display->visible_rows() <= 0) return;
    CTextDispPos position = display->cursor();
    const int rows = display->visible_rows(), columns = display->visible_columns();
    int run_start = position.column;
    const CTextDispCell base{' ', 0, 1, 0, 0x07};
    auto redraw = [&](int row, int first, int last) {
        if (first <= last) display->RedrawCells(row, first, last);
    };
    auto next_row = [&] {
        ++position.row;
        position.column = 0;
        run_start = 0;
        // At the bottom the text moves up instead of the cursor going down: with 24 rows, row 24
        // scrolls by one and becomes 23.
        if (position.row >= rows) {
            display->ScrollRegion(CTextDispRegion{}, 1);
            position.row = rows - 1;
        }
    };
    for (int i = 0; i < length; ++i) {
        const std::uint8_t b = bytes[i];
        // CR alone starts a new row; LF matches no branch and is skipped, so CR LF moves down one
        // row, not two.
        if (b == kCr) {
            redraw(position.row, run_start, position.column);
            next_row();
        } else if (b == kBackspace) {
            if (position.column > 0) {
                --position.column;
                display->PutCell(position, base, false);
                // Moves the redraw start back over blanked cells: a run starting at column 10
                // starts at 8 after two backspaces.
                run_start = std::min(run_start, position.column);
            }
        } else if (b >= 0x20 && b <= 0x7F) {
            CTextDispCell cell = base;
            cell.character = b;
            display->WriteCharacter(position, cell, false);
            if (position.column >= columns) {
                // The row that the text leaves is redrawn before the next one starts.
                redraw(position.row, run_start, columns - 1);
                next_row();
            }
        }
    }
    display->MoveCursor(position.row, position.column);
    run_start = std::min(run_start, position.column);
    redraw(position.row, run_start, position.column);
}

void CLineModeHandler::KeyboardReceive(CKey* key) {
    if (!key || key->message != wm::Char) return;
    Type(static_cast<std::uint8_t>(key->wParam & 0xFF));
    key->handled = 1;
}

void CLineModeHandler::SendText(const char* text, int length, bool) {
    if (!text) return;
    for (int i = 0; i < length; ++i) {
        // A line end in the text is one Enter, whether it came as CR, LF or CR LF.
        const auto character = static_cast<std::uint8_t>(text[i]);
        // The text "a\r\nb" therefore makes three calls of Type: a, CR, b.
        if (character == '\n' && i > 0 && text[i - 1] == '\r') continue;
        Type(character == '\n' ? kCr : character);
    }
}

void CLineModeHandler::Type(std::uint8_t character) {
    if (!remote_echo_) {
        // Local echo goes straight to the screen: a letter typed twice is no host echo.
        Write(&character, 1);
        last_echoed_ = character;
    }
    if (character == kCr) {
        const std::uint8_t line_end[] = {kCr, kLf};
        host_.SendData(line_end, 2);
    } else {
        host_.SendData(&character, 1);
    }
}

}  // namespace keswin
