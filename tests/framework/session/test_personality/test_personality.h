#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/session/all_em_doc.h"
#include "framework/session/base_frame.h"
#include "framework/session/base_view.h"
#include "framework/session/status_panes.h"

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
    /// A terminal tells its engine and status bar; the test keeps each change.
    void SetOnline(bool online) override {
        online_changes.push_back(online);
        CAllEmDoc::SetOnline(online);
    }
    std::string received;
    std::vector<bool> online_changes;
    int blocks = 0;
    std::vector<std::string> texts;
};

/// A frame with a status-bar child of its own, as the text display's frame has.
class TestFrame : public session::CVarnBaseFrame {
public:
    using CVarnBaseFrame::CVarnBaseFrame;
    ~TestFrame() override {
        if (status_child) status_child->deleteLater();
    }
    void AddEvents(IEventManager* events) override {
        CVarnBaseFrame::AddEvents(events);
        if (status_child) return;
        status_child = new session::CStatBarChild();
        status_child->Create("Personality\\Brantix", 0x409, this, events);
        status_child->AddConnTimePane(0, nullptr, 0);
    }
    QPointer<session::CStatBarChild> status_child;
};

class TestView : public session::CVarnBaseView {
public:
    using DocumentType = TestDocument;
    TestView(TestDocument* document, QWidget* parent) : CVarnBaseView(document, parent) {}
};

/// The test personality's record.
const session::Personality& TestPersonalityRecord();

}  // namespace keswin::testing
