#pragma once
// A frame, the compare windows and a small knowledge base, with the shared state filled as
// start-up fills it.

#include "KnowledgeBase.h"

#include "app/State.h"
#include "compare/ALTTABCONTROL1_PAGE.h"
#include "compare/CompareWindows.h"
#include "compare/PROBEYIELDALT.h"
#include "platform/gui/Control.h"
#include "platform/gui/ShellWindow.h"
#include "platform/gui/WindowClasses.h"
#include "platform/gui/testing/Driver.h"
#include "platform/rtl/DateText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace comparetest {

// The frame: records the browser windows it is asked for, and opens a further view on
// PASSRELATA as the program's frame does.
class Frame : public gui::ShellWindow {
public:
    Frame()
        : gui::ShellWindow(nullptr)
    {
        on("CALLBROWSER", [this] { ++browserCalls; });
        on("PASSRELATA", [this] {
            auto* view = new compare::PROBEYIELDALT(this);
            app::state().oCompareView = view;
            view->show();
        });
    }

    int browserCalls = 0;
};

// Terms padded to the 46 characters of the topic field, as start-up reads them.
inline std::string padded(const std::string& term)
{
    return term + std::string(term.size() < 46 ? 46 - term.size() : 0, ' ');
}

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        rtl::setDateLocale("C");
        gui::registerAll();
        compare::registerCompareWindows();
        app::resetState();
        m_kb.write(
            {
                chainBlock(1, 0, 0, {11, 12, 13, 14, 99}), // focused chain of "Alpha"
                chainBlock(2, 0, 0, {12, 21, 99, 22}),     // fuzzy chain: 12 and 99 are focused
                chainBlock(3, 0, 0, {}),                   // an empty chain
                chainBlock(4, 0, 0, {21}),
                chainBlock(500, 0, 2, {1}),                // offers relata
            },
            {
                {11, 7, "Eleven main text", "Eleven so what", {1, 3, 50}, {}, {"ECO", "BIO", "   "}},
                {12, 8, "Twelve main text", "Twelve so what", {}, {{60, 500}}, {"AAA"}},
                {13, 7, "Thirteen main text", "Thirteen so what", {3}, {}, {}},
                {14, 7, "Fourteen main text", "Fourteen so what", {}, {}, {}},
                {21, 7, "Twenty-one main text", "Twenty-one so what", {50}, {{90, 500}}, {}},
                {22, 7, "Twenty-two main text", "Twenty-two so what", {}, {}, {}},
            },
            {{7, "Source seven"}});
        m_kb.writeWebLinks({
            {"Eleven's first site | http://one.example.org/", 11},
            {"A general site | http://general.example.org/", 0},
            {"Eleven's second site | https://two.example.org/a", 11},
            {"Anchor's site |  http://anchor.example.org/", 1},
            {"Eleven's first site | http://one.example.org/", 11},
            {"Twenty-one's site | ftp://files.example.org/", 21},
            {"Fourteen's row without an address", 14},
        });
        auto& s = app::state();
        s.oMastenDbf = m_kb.open(kb::layouts::mastenDbf());
        s.oMastenDbt = m_kb.open(kb::layouts::mastenDbt());
        s.oDravelinDbf = m_kb.open(kb::layouts::dravelinDbf());
        s.oPelkDbf = m_kb.open(kb::layouts::pelkDbf());
        s.oOvrimDbf = m_kb.open(kb::layouts::ovrimDbf());
        s.oOvrimDbt = m_kb.open(kb::layouts::ovrimDbt());
        s.aProbeTerms = {padded("Alpha (first letter)"), padded("Beta"), padded("Gamma"), padded("Art")};
        s.aProbeSigmoid = {1, 3, 4, 1};
        s.aProbeHeap = {2, 2, 0, 2};
        s.aProbeMatrix = {1, 2, 3, 4};
        s.aMetaphors = {{"Zenith", 50}, {"Anchor", 1}, {"Bridge", 3}, {"Second bridge", 3}};
        s.cShellCaption = "Velmoran test frame";

        m_frame = new Frame();
        m_frame->enableStatusBar();
        m_frame->show();
        s.oMainShell = m_frame;
    }

    void TearDown() override
    {
        app::resetState();
        rtl::setDateLocale("");
    }

    // Opens a view for term INDEX (from 1) through the hand-off, as the picker does.
    compare::PROBEYIELDALT& openView(int index)
    {
        auto& s = app::state();
        const auto i = static_cast<std::size_t>(index - 1);
        s.cProbeTerm = s.aProbeTerms[i];
        s.nFocusedChainKey = s.aProbeSigmoid[i];
        s.nFuzzyChainKey = s.aProbeHeap[i];
        auto* view = new compare::PROBEYIELDALT(m_frame);
        view->show();
        m_driver.settle();
        return *view;
    }

    // The name of the control of WINDOW that has the keyboard focus; "" when none has.
    static std::string focusedControl(const gui::Window& window)
    {
        for (const gui::Control* control : window.controls())
            if (control->hasFocus())
                return control->name().toStdString();
        return {};
    }

    // Presses Tab COUNT times in WINDOW, letting its repaints run after each press; answers
    // the controls the focus went to, in order.
    std::vector<std::string> tabThrough(gui::Window& window, int count)
    {
        std::vector<std::string> reached;
        for (int i = 0; i < count; ++i) {
            m_driver.pressKey(window, QKeySequence(Qt::Key_Tab));
            m_driver.settle();
            reached.push_back(focusedControl(window));
        }
        return reached;
    }

    gui::testing::Driver m_driver;
    KnowledgeBase m_kb;
    Frame* m_frame = nullptr;
};

} // namespace comparetest
