#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/session/all_em_doc.h"
#include "framework/session/base_frame.h"
#include "framework/session/base_view.h"

namespace keswin::testing {

/// A session document that keeps the host data its terminal would have shown.
class TestDocument : public session::CAllEmDoc {
public:
    explicit TestDocument(const session::Personality& personality) : CAllEmDoc(personality) {}
    void ProcessReceivedData(const std::uint8_t* data, std::size_t length) override {
        received.append(reinterpret_cast<const char*>(data), length);
        ++blocks;
    }
    bool AddText(const char* text) override {
        texts.emplace_back(text);
        return true;
    }
    std::string received;
    int blocks = 0;
    std::vector<std::string> texts;
};

class TestFrame : public session::CVarnBaseFrame {
public:
    using CVarnBaseFrame::CVarnBaseFrame;
};

class TestView : public session::CVarnBaseView {
public:
    using DocumentType = TestDocument;
    TestView(TestDocument* document, QWidget* parent) : CVarnBaseView(document, parent) {}
};

/// The test personality's record.
const session::Personality& TestPersonalityRecord();

}  // namespace keswin::testing
