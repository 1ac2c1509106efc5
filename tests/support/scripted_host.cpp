#include "tests/support/scripted_host.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu.h"

namespace testsupport {

using namespace platform::ui;

namespace {
const char* KindName(ScriptedHost::Event::Kind kind)
{
    using K = ScriptedHost::Event::Kind;
    switch (kind) {
    case K::MessageBox: return "message box";
    case K::Dialog: return "dialog";
    case K::Modeless: return "modeless dialog";
    case K::FileDialog: return "file dialog";
    case K::PrintDialog: return "print dialog";
    case K::PopupMenu: return "context menu";
    case K::Frame: return "main window";
    case K::FrameClosed: return "main window closed";
    case K::Beep: return "beep";
    }
    return "?";
}
}  // namespace

ScriptedHost::ScriptedHost() : m_previous(SetHost(this)) { FocusManager::Reset(); }

ScriptedHost::~ScriptedHost()
{
    VerifyAllUsed();
    FocusManager::Reset();
    SetHost(m_previous);
}

std::string ScriptedHost::Describe(const Step& step)
{
    std::string text = KindName(step.kind);
    if (step.box)
        text += " \"" + step.box->m_text + "\"";
    if (step.dialog)
        text += " " + std::to_string(step.dialog->m_id);
    return text;
}

template <class T>
T& ScriptedHost::Push(Event::Kind kind, std::unique_ptr<T> Step::*slot)
{
    auto step = std::make_unique<Step>();
    step->kind = kind;
    step.get()->*slot = std::make_unique<T>();
    T& ref = *(step.get()->*slot);
    m_script.push_back(std::move(step));
    return ref;
}

ScriptedHost::MessageBoxStep& ScriptedHost::ExpectMessageBox(std::string text)
{
    MessageBoxStep& step = Push(Event::Kind::MessageBox, &Step::box);
    step.m_text = std::move(text);
    return step;
}

ScriptedHost::MessageBoxStep& ScriptedHost::ExpectMessageBoxContaining(std::string part)
{
    MessageBoxStep& step = ExpectMessageBox(std::move(part));
    step.m_containing = true;
    return step;
}

ScriptedHost::DialogStep& ScriptedHost::ExpectDialog(unsigned templateId)
{
    DialogStep& step = Push(Event::Kind::Dialog, &Step::dialog);
    step.m_id = templateId;
    return step;
}

ScriptedHost::FileDialogStep& ScriptedHost::ExpectOpenFile()
{
    return Push(Event::Kind::FileDialog, &Step::file);
}

ScriptedHost::FileDialogStep& ScriptedHost::ExpectSaveFile()
{
    FileDialogStep& step = ExpectOpenFile();
    step.m_open = false;
    return step;
}

ScriptedHost::PrintStep& ScriptedHost::ExpectPrintDialog() { return Push(Event::Kind::PrintDialog, &Step::print); }

ScriptedHost::PopupStep& ScriptedHost::ExpectPopupMenu() { return Push(Event::Kind::PopupMenu, &Step::popup); }

void ScriptedHost::VerifyAllUsed()
{
    for (const auto& step : m_script)
        ADD_FAILURE() << "expected " << Describe(*step) << " was never shown";
    m_script.clear();
}

std::vector<std::string> ScriptedHost::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const MessageBoxRequest& r : m_boxes)
        texts.push_back(r.text);
    return texts;
}

std::unique_ptr<ScriptedHost::Step> ScriptedHost::Take(Event::Kind kind, const std::string& what)
{
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(kind) << " " << what << " (the script is at its end)";
        return nullptr;
    }
    if (m_script.front()->kind != kind) {
        ADD_FAILURE() << "unexpected " << KindName(kind) << " " << what << "; the script expects "
                      << Describe(*m_script.front());
        return nullptr;
    }
    auto step = std::move(m_script.front());
    m_script.pop_front();
    return step;
}

void ScriptedHost::RunModal(Dialog& dialog)
{
    m_events.push_back({Event::Kind::Dialog, dialog.Caption(), {}, dialog.TemplateId(), 0});
    if (dialog.IsEnded())
        return;
    auto step = Take(Event::Kind::Dialog, std::to_string(dialog.TemplateId()) + " \"" + dialog.Caption() + "\"");
    if (step && step->dialog->m_id != dialog.TemplateId()) {
        ADD_FAILURE() << "dialog " << dialog.TemplateId() << " shown where the script expects dialog "
                      << step->dialog->m_id;
        step.reset();
    }
    if (!step) {
        dialog.EndDialog(IDCANCEL);
        return;
    }
    if (step->dialog->m_drive)
        step->dialog->m_drive(dialog);
    if (step->dialog->m_endWith && !dialog.IsEnded())
        dialog.EndDialog(*step->dialog->m_endWith);
    if (!dialog.IsEnded()) {
        ADD_FAILURE() << "dialog " << dialog.TemplateId() << " was left open by the script";
        dialog.EndDialog(IDCANCEL);
    }
    m_events.back().answer = dialog.Result();
}

void ScriptedHost::ShowModeless(Dialog& dialog)
{
    m_events.push_back({Event::Kind::Modeless, dialog.Caption(), {}, dialog.TemplateId(), 0});
}

void ScriptedHost::DestroyModeless(Dialog&) {}

void ScriptedHost::ShowFrame(FrameWindow& frame)
{
    m_frame = &frame;
    m_frameClosed = false;
    m_events.push_back({Event::Kind::Frame, frame.Caption(), {}, 0, 0});
}

void ScriptedHost::FrameClosed(FrameWindow& frame)
{
    if (m_frame == &frame)
        m_frameClosed = true;
    m_events.push_back({Event::Kind::FrameClosed, frame.Caption(), {}, 0, 0});
}

void ScriptedHost::WindowDestroyed(Window& window)
{
    std::erase_if(m_timers, [&](const Timer& t) { return t.window == &window; });
    if (m_frame == &window)
        m_frame = nullptr;
}

int ScriptedHost::MessageBox(const MessageBoxRequest& request)
{
    m_boxes.push_back(request);
    m_events.push_back({Event::Kind::MessageBox, request.text, request.caption, request.type, 0});
    const std::size_t at = m_events.size() - 1;
    const std::vector<int> answers = request.Answers();
    // Unscripted boxes are answered as a person closing them would: Cancel when
    // there is one, else the last button.
    int answer = std::find(answers.begin(), answers.end(), IDCANCEL) != answers.end() ? IDCANCEL : answers.back();
    auto step = Take(Event::Kind::MessageBox, "\"" + request.text + "\"");
    if (step) {
        const MessageBoxStep& box = *step->box;
        if (box.m_containing) {
            EXPECT_NE(request.text.find(box.m_text), std::string::npos)
                << "message box text \"" << request.text << "\" lacks \"" << box.m_text << "\"";
        } else {
            EXPECT_EQ(request.text, box.m_text) << "message box text";
        }
        if (box.m_caption) {
            EXPECT_EQ(request.caption, *box.m_caption) << "caption of \"" << request.text << "\"";
        }
        if (box.m_buttons) {
            EXPECT_EQ(request.Buttons(), *box.m_buttons) << "buttons of \"" << request.text << "\"";
        }
        if (box.m_icon) {
            EXPECT_EQ(request.Icon(), *box.m_icon) << "icon of \"" << request.text << "\"";
        }
        if (box.m_default) {
            EXPECT_EQ(request.DefaultButton(), *box.m_default) << "default button of \"" << request.text << "\"";
        }
        if (box.m_while)
            box.m_while();
        if (box.m_answer) {
            if (std::find(answers.begin(), answers.end(), *box.m_answer) == answers.end())
                ADD_FAILURE() << "the script answers " << *box.m_answer << " but \"" << request.text
                              << "\" has no such button";
            answer = *box.m_answer;
        } else {
            answer = answers.front();  // no answer scripted: the first button
        }
    }
    m_events[at].answer = answer;
    return answer;
}

std::optional<std::string> ScriptedHost::FileDialog(const FileDialogRequest& request)
{
    m_events.push_back({Event::Kind::FileDialog, request.filter, request.title, request.open ? 1u : 0u, 0});
    auto step = Take(Event::Kind::FileDialog, request.open ? "(open)" : "(save)");
    if (!step)
        return std::nullopt;
    const FileDialogStep& file = *step->file;
    EXPECT_EQ(request.open, file.m_open) << "open or save file dialog";
    if (file.m_filter) {
        EXPECT_EQ(request.filter, *file.m_filter);
    }
    if (file.m_ext) {
        EXPECT_EQ(request.defaultExt, *file.m_ext);
    }
    if (file.m_inspect)
        file.m_inspect(request);
    m_events.back().answer = file.m_path ? IDOK : IDCANCEL;
    return file.m_path;
}

bool ScriptedHost::PrintDialog(PrintRequest&)
{
    m_events.push_back({Event::Kind::PrintDialog, {}, {}, 0, 0});
    auto step = Take(Event::Kind::PrintDialog, {});
    return step && step->print->m_ok;
}

unsigned ScriptedHost::TrackPopupMenu(const MenuEntry& popup, Point screen, Window&)
{
    m_events.push_back({Event::Kind::PopupMenu, popup.text, {}, 0, 0});
    m_popupPoint = screen;
    auto step = Take(Event::Kind::PopupMenu, "\"" + popup.text + "\"");
    if (!step)
        return 0;
    if (step->popup->m_inspect)
        step->popup->m_inspect(popup);
    m_events.back().answer = static_cast<int>(step->popup->m_command);
    return step->popup->m_command;
}

void ScriptedHost::SetTimer(Window& window, unsigned id, unsigned milliseconds)
{
    // The platform runs timers at 10 ms at the shortest.
    const unsigned interval = std::max(milliseconds, 10u);
    for (Timer& t : m_timers)
        if (t.window == &window && t.id == id) {
            t.interval = interval;
            t.due = m_now + interval;
            return;
        }
    m_timers.push_back({&window, id, interval, m_now + interval, ++m_timerOrder});
}

void ScriptedHost::KillTimer(Window& window, unsigned id)
{
    std::erase_if(m_timers, [&](const Timer& t) { return t.window == &window && t.id == id; });
}

bool ScriptedHost::HasTimer(const Window& window, unsigned id) const
{
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return t.window == &window && t.id == id; });
}

void ScriptedHost::FireTimers()
{
    std::vector<std::pair<Window*, unsigned>> due;
    for (const Timer& t : m_timers)
        due.emplace_back(t.window, t.id);
    for (const auto& [window, id] : due)
        if (HasTimer(*window, id))  // an earlier timer's handler may have stopped it
            window->FireTimer(id);
}

void ScriptedHost::AdvanceTime(std::uint64_t milliseconds)
{
    const std::uint64_t end = m_now + milliseconds;
    for (;;) {
        auto next = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_timers.end() || next->due > end)
            break;
        m_now = next->due;
        next->due += next->interval;
        Window* window = next->window;
        const unsigned id = next->id;
        window->FireTimer(id);
    }
    m_now = end;
}

void ScriptedHost::Beep(unsigned type)
{
    ++m_beeps;
    m_events.push_back({Event::Kind::Beep, {}, {}, type, 0});
}

}  // namespace testsupport
