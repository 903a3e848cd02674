#pragma once

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "platform/app/Events.h"
#include "platform/app/TComponent.h"
#include "platform/controls/TWinControl.h"

class QApplication;
class TForm;

// The program as a whole: its title, its windows, the message loop, the
// application-level events, and the one dispatch point through which every
// event handler runs.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Starts Qt when nothing has yet (the program's entry; tests start their
    // own), then hooks the application into it. False when there is no
    // display to show windows on; a line on standard error says so.
    bool Initialize();

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);
    // The full path of the program file.
    std::string ExeName() const;

    // The first form made through CreateForm.
    TForm* MainForm() const { return mainForm_; }
    // Makes a form of type T owned by the application; `reference` names it
    // before its constructor runs, so handlers raised while the form builds
    // its components find it. Then OnCreate runs, before the next form exists.
    template <class T>
    void CreateForm(T*& reference);

    // Shows the main form and runs the message loop until Terminate; then the
    // windows are destroyed. Returns the exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Lets the pending events through, once.
    void ProcessMessages();

    // Raised each time the event queue has become empty. Done is true when the
    // handler starts; a handler that clears it is called again at once.
    TIdleEvent OnIdle;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnMinimize;

    // THE dispatch point: runs fn, catches whatever it raises and shows it in
    // the standard error box. Returns true when fn ran without error.
    template <class Fn>
    bool Dispatch(Fn&& fn) noexcept;
    // Shows a caught error in the standard error box.
    void ShowException(const std::string& message);
    // The error box's text: "." appended unless the last character is an
    // ASCII character whose code is at most that of ".".
    static std::string ErrorBoxText(const std::string& message);

    // --- for platform/ only ---
    void Attach();
    void SetMainForm(TForm* form) { mainForm_ = form; }
    void FormDestroyed(TForm* form);
    void Minimized();
    // Deletes a form once the current event is over.
    void Release(TForm* form);

private:
    class Hooks;
    void RunIdle();
    void ActiveChanged(bool active);
    void HandleCurrentException() noexcept;

    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;
    bool inIdle_ = false;
    bool active_ = false;
    std::unique_ptr<Hooks> hooks_;
    // The Qt application that Initialize started, if it started one.
    std::unique_ptr<QApplication> qt_;
};

extern TApplication* Application;

template <class Fn>
bool TApplication::Dispatch(Fn&& fn) noexcept {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

template <class T>
void TApplication::CreateForm(T*& reference) {
    Attach();
    void* memory = ::operator new(sizeof(T));
    reference = static_cast<T*>(memory);
    TWinControl::BeginLoading();
    try {
        ::new (memory) T(this);
    } catch (...) {
        TWinControl::EndLoading(nullptr);
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    TWinControl::EndLoading(reference);
    if (mainForm_ == nullptr) mainForm_ = reference;
    reference->AfterConstruction();
}

// Raises an event through the dispatch point: nothing when no handler is
// bound; the handler is copied first, so it may rebind its own event. Returns
// false when the handler raised an error (already shown).
template <class Event, class... Args>
bool Fire(const Event& event, Args&&... args) {
    if (!event || TComponent::Destroying()) return true;
    Event handler = event;
    return Application->Dispatch([&] { handler(std::forward<Args>(args)...); });
}
