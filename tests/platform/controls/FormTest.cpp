/*
 * Exercises TForm and the controls placed on it: layout, inherited fonts, colours and hints,
 * closing, input events, window state, focus and ownership. Tests on the FormTest fixture start
 * with a hidden form of 786 by 534 client pixels and fill it through MakePanel; the others build
 * forms of their own. Input is sent straight to the Qt widgets, and the handlers write to local
 * logs that are then compared, so the order of events is checked as well as their content.
 * ScriptedModal collects the message boxes and menus a test brings up, and has to exist before
 * they open. Application is shared, so a test that changes its main form puts the former one back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TPopupMenu.h"
#include "platform/core/Errors.h"
#include "tests/support/ScriptedModal.h"

namespace {

// A plain child widget that counts the wheel events it gets itself.
class WheelCounter : public QWidget {
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override {
        ++wheels;
        // Accepting ends the event here; an ignored wheel event would go on to the parent widget.
        event->accept();
    }
};

// Runs a nested event loop instead of sleeping, so that posted events and messages from the window
// system are handled during the wait.
void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Bounds and alignment are set before the parent, so the control enters the parent's layout with
// the position it was designed at, which decides its place among controls of the same alignment.
// The parent is the owner too, so the tests need not delete what they get. The default argument is
// evaluated at each call, which gives every control a widget of its own.
TWinControl* MakePanel(TWinControl* parent, TAlign align, TRect bounds,
                       QWidget* widget = new QWidget) {
    auto* panel = new TWinControl(parent, widget);
    panel->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    panel->SetAlign(align);
    panel->SetParent(parent);
    return panel;
}

class FormTest : public testing::Test {
protected:
    void SetUp() override {
        Application->SetTitle("Lumirel");
        form = std::make_unique<TForm>(nullptr);
        form->SetClientWidth(786);
        form->SetClientHeight(534);
    }
    std::unique_ptr<TForm> form;
};

// The main window's frame: two panels left of the picture area, the status
// bar between the upper region and the bottom panel.
TEST_F(FormTest, AlignLaysChildrenOutInTheOrderOfTheirKindAndPosition) {
    // The controls are made in a mixed order on purpose: the splitter comes after the client area,
    // and the lowest panel before the status bar above it. Bottom controls take their room first
    // over the full width: 534 - 39 = 495 for panel3, 495 - 19 = 476 for the status bar. The left
    // ones share the remaining height of 476, and the client area gets the rest, 786 - 214 = 572
    // wide.
    TWinControl* panel1 = MakePanel(form.get(), alLeft, Bounds(0, 0, 210, 476));
    TWinControl* scrollBox = MakePanel(form.get(), alClient, Bounds(214, 0, 572, 476));
    TWinControl* panel3 = MakePanel(form.get(), alBottom, Bounds(0, 495, 786, 39));
    TWinControl* splitter = MakePanel(form.get(), alLeft, Bounds(210, 0, 4, 476));
    TWinControl* statusBar = MakePanel(form.get(), alBottom, Bounds(0, 476, 786, 19));

    struct Expect {
        TControl* control;
        TRect bounds;
    };
    auto check = [](const std::vector<Expect>& expected) {
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(expected[i].control->BoundsRect(), expected[i].bounds) << i;
    };
    check({{panel1, Bounds(0, 0, 210, 476)},
           {splitter, Bounds(210, 0, 4, 476)},
           {scrollBox, Bounds(214, 0, 572, 476)},
           {statusBar, Bounds(0, 476, 786, 19)},
           {panel3, Bounds(0, 495, 786, 39)}});

    // A resize lays them out again; a closed panel leaves its place.
    form->SetClientWidth(900);
    // The new heights count up from the bottom edge: 600 - 39 = 561 for panel3 and 561 - 19 = 542
    // for the status bar, which is also the height left to the upper controls.
    form->SetClientHeight(600);
    panel1->SetWidth(0);
    splitter->SetWidth(0);
    check({{panel1, Bounds(0, 0, 0, 542)},
           {splitter, Bounds(0, 0, 0, 542)},
           {scrollBox, Bounds(0, 0, 900, 542)},
           {statusBar, Bounds(0, 542, 900, 19)},
           {panel3, Bounds(0, 561, 900, 39)}});

    // A hidden control takes no room.
    statusBar->Hide();
    // The 19 pixels of the status bar go to the client area: 542 + 19 = 561.
    EXPECT_EQ(scrollBox->BoundsRect(), Bounds(0, 0, 900, 561));
}

TEST_F(FormTest, ControlsOfOneAlignmentStackFromTheirEdgeInPositionOrder) {
    TWinControl* host = MakePanel(form.get(), alNone, Bounds(0, 0, 300, 200));
    // lowerTop is added first, yet upperTop ends up above it, because the given Top (50 against 0)
    // decides and not the order of creation.
    TWinControl* lowerTop = MakePanel(host, alTop, Bounds(0, 50, 300, 30));
    TWinControl* upperTop = MakePanel(host, alTop, Bounds(0, 0, 300, 20));
    TWinControl* right1 = MakePanel(host, alRight, Bounds(280, 0, 20, 10));
    TWinControl* right2 = MakePanel(host, alRight, Bounds(200, 0, 25, 10));
    TWinControl* client = MakePanel(host, alClient, Bounds(0, 0, 1, 1));
    EXPECT_EQ(upperTop->BoundsRect(), Bounds(0, 0, 300, 20));
    EXPECT_EQ(lowerTop->BoundsRect(), Bounds(0, 20, 300, 30));
    // Top controls take 20 + 30 = 50 rows over the full width, so the right ones start at 50 and
    // are stretched from their given height of 10 to 150. right1 has the larger Left and stays at
    // the edge; right2 goes beside it at 300 - 20 - 25 = 255, which is also the width left to the
    // client.
    EXPECT_EQ(right1->BoundsRect(), Bounds(280, 50, 20, 150));
    EXPECT_EQ(right2->BoundsRect(), Bounds(255, 50, 25, 150));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 50, 255, 150));

    // A taller upper control pushes the one below it down.
    upperTop->SetHeight(40);
    EXPECT_EQ(lowerTop->BoundsRect(), Bounds(0, 40, 300, 30));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 70, 255, 130));
}

TEST_F(FormTest, AnchoredControlsKeepTheirDistancesToTheAnchoredEdges) {
    form->SetClientWidth(266);
    form->SetClientHeight(268);
    TWinControl* corner = MakePanel(form.get(), alNone, Bounds(10, 231, 49, 16));
    // The form grows by 34 by 32 pixels below. Anchored right and bottom only, this control keeps
    // its size and moves: 10 + 34 = 44 and 231 + 32 = 263.
    corner->SetAnchors(akRight | akBottom);
    TWinControl* page = MakePanel(form.get(), alNone, Bounds(0, 0, 258, 202));
    // With opposite edges both anchored the position stays and the size takes up the growth: 258 +
    // 34 = 292 and 202 + 32 = 234.
    page->SetAnchors(akLeft | akTop | akRight | akBottom);
    // Its anchors are left alone, and the default holds a control to the left and top edges, so
    // the resize does not touch it.
    TWinControl* fixed = MakePanel(form.get(), alNone, Bounds(5, 5, 10, 10));

    form->SetClientWidth(300);
    form->SetClientHeight(300);
    EXPECT_EQ(corner->BoundsRect(), Bounds(44, 263, 49, 16));
    EXPECT_EQ(page->BoundsRect(), Bounds(0, 0, 292, 234));
    EXPECT_EQ(fixed->BoundsRect(), Bounds(5, 5, 10, 10));
}

TEST_F(FormTest, OnResizeRunsAfterTheChildrenAreLaidOut) {
    TWinControl* panel = MakePanel(form.get(), alLeft, Bounds(0, 0, 210, 10));
    std::vector<int> panelHeights;
    form->OnResize = [&](TObject* sender) {
        EXPECT_EQ(sender, form.get());
        // The panel was given a height of 10, so reading 301 here proves that the layout ran
        // before the handler.
        panelHeights.push_back(panel->Height());
    };
    form->SetClientHeight(301);
    // The same height a second time is no change and must raise no event, hence the single entry
    // expected below.
    form->SetClientHeight(301);
    EXPECT_EQ(panelHeights, std::vector<int>{301});
}

TEST_F(FormTest, FontsColoursAndHintsComeFromTheParentUntilSetOwn) {
    form->Font()->SetHeight(-12);
    TWinControl* panel = MakePanel(form.get(), alNone, Bounds(0, 0, 100, 100));
    TWinControl* inner = MakePanel(panel, alNone, Bounds(0, 0, 10, 10));
    TWinControl* own = MakePanel(panel, alNone, Bounds(0, 0, 10, 10));
    // Setting any property of the font cuts the control loose from its parent's, so the panel's
    // name, changed afterwards, no longer reaches it. The panel itself sets just a name and keeps
    // the height of 12 it took from the form, which inner gets in turn.
    own->Font()->SetName("MS UI Gothic");
    own->Font()->SetHeight(-13);
    panel->Font()->SetName("ＭＳ ゴシック");
    EXPECT_EQ(inner->Font()->Name(), "ＭＳ ゴシック");
    // Name() gives back the name that was set, while the widget gets the family that is put in its
    // place. Code that reads the widget's font must not expect the original name.
    EXPECT_EQ(inner->Widget()->font().family(), "Ume Gothic");
    EXPECT_EQ(inner->Widget()->font().pixelSize(), 12);
    EXPECT_FALSE(own->ParentFont());
    EXPECT_EQ(own->Widget()->font().family(), "Ume UI Gothic");
    EXPECT_EQ(own->Widget()->font().pixelSize(), 13);

    form->SetColor(clBlack);
    EXPECT_EQ(inner->Color(), clBlack);
    panel->SetColor(clWhite);
    form->SetColor(clRed);
    EXPECT_EQ(inner->Color(), clWhite);

    // The picture area never shows hints, nor does what it holds.
    TWinControl* quiet = MakePanel(form.get(), alNone, Bounds(0, 0, 10, 10));
    // The form shows no hints at this point either, so the value does not change. The call must
    // still count as the control's own setting, or switching the form's hints on below would reach
    // inQuiet.
    quiet->SetShowHint(false);
    TWinControl* inQuiet = MakePanel(quiet, alNone, Bounds(0, 0, 5, 5));
    inner->SetHint("ファイル名");
    inQuiet->SetHint("画像");
    EXPECT_TRUE(inner->Widget()->toolTip().isEmpty());
    form->SetShowHint(true);
    EXPECT_EQ(inner->Widget()->toolTip(), "ファイル名");
    EXPECT_TRUE(inQuiet->Widget()->toolTip().isEmpty());
    form->SetShowHint(false);
    EXPECT_TRUE(inner->Widget()->toolTip().isEmpty());
}

TEST(FontSize, PointsBecomeNegativePixelHeightsAt96Dpi) {
    TFont font;
    // 10 points are 10 * 96 / 72 = 13.33 pixels, rounded to 13. The other way, 12 pixels are 12 *
    // 72 / 96 = 9 points.
    font.SetSize(10);
    EXPECT_EQ(font.Height(), -13);
    EXPECT_EQ(font.PixelHeight(), 13);
    font.SetHeight(-12);
    EXPECT_EQ(font.Size(), 9);
}

TEST_F(FormTest, ClosingASecondaryWindowHidesItUnlessOnCloseSaysOtherwise) {
    ScriptedModal modal;
    std::vector<TCloseAction> given;
    TCloseAction answer = caHide;
    form->OnClose = [&](TObject*, TCloseAction& action) {
        // Records the action proposed before it is overwritten. It is caHide both times, so the
        // caNone answered at the first closing does not carry over to the next.
        given.push_back(action);
        action = answer;
    };
    form->Show();
    answer = caNone;
    form->Close();
    EXPECT_TRUE(form->Visible());
    answer = caHide;
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(given, (std::vector<TCloseAction>{caHide, caHide}));

    // The window manager's close button takes the same road.
    form->Show();
    form->Widget()->close();
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(Application->Terminated());

    // A close handler that fails leaves the window open, and the error is shown.
    form->Show();
    // The exception must not leave Close(): it ends up as a message box, with a full stop added to
    // the text, and the hiding that would follow the handler does not happen.
    form->OnClose = [](TObject*, TCloseAction&) { throw EInOutError("locked"); };
    form->Close();
    EXPECT_TRUE(form->Visible());
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "locked.");
}

// Needs a window manager: run under xvfb-run with openbox, QT_QPA_PLATFORM=xcb.
TEST_F(FormTest, TheFramesCloseButtonOfADisabledWindowDoesNothing) {
    if (QGuiApplication::platformName() != "xcb" ||
        QStandardPaths::findExecutable("wmctrl").isEmpty())
        GTEST_SKIP() << "needs a window manager (xcb) and wmctrl";
    int closes = 0;
    form->OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    // wmctrl picks the window by its title, so the caption has to be one that no other window on
    // the display has.
    form->SetCaption("lumirel-close-test");
    form->Show();
    Wait(300);
    auto clickClose = [] {
        // execute() returns when wmctrl has ended, but the close request may reach the form later,
        // so the event loop has to run before anything is checked.
        QProcess::execute("wmctrl", {"-c", "lumirel-close-test"});
        Wait(300);
    };
    // The frame belongs to the window manager, which still passes on a click on its close button
    // while the Qt widget is disabled. The form has to turn the request down itself, before
    // OnClose runs.
    form->SetEnabled(false);
    clickClose();
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(form->Visible());
    form->SetEnabled(true);
    clickClose();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form->Visible());
}

TEST_F(FormTest, ClosingTheMainFormEndsTheProgram) {
    TForm* previous = Application->MainForm();
    Application->SetMainForm(form.get());
    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    form->Show();
    form->Close();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Application->Terminated());
    // Closing the main form only marks the application as terminated; unlike a secondary window,
    // the form is not hidden.
    EXPECT_TRUE(form->Visible());
    // The fixture deletes the form after the test, so Application must not keep pointing at it.
    Application->SetMainForm(previous);
}

TEST_F(FormTest, OnShowRunsWhenTheWindowIsShownNotWhenAlreadyVisible) {
    int shows = 0;
    form->OnShow = [&](TObject*) { ++shows; };
    form->Show();
    form->Show();
    form->Hide();
    form->Show();
    EXPECT_EQ(shows, 2);
}

TEST_F(FormTest, EveryWheelEventOverTheFormOrItsControlsReachesTheFormFirst) {
    form->SetBounds(100, 50, 400, 300);
    auto* counter = new WheelCounter;
    TWinControl* picture = MakePanel(form.get(), alClient, Bounds(0, 0, 1, 1), counter);
    form->Show();

    struct Seen {
        TObject* sender;
        int delta;
        TPoint pos;
    };
    std::vector<Seen> seen;
    // The handler captures this by reference, so the test can switch between taking the event and
    // passing it on without setting a new handler.
    bool handle = true;
    form->OnMouseWheel = [&](TObject* sender, TShiftState, int delta, TPoint pos, bool& handled) {
        seen.push_back({sender, delta, pos});
        handled = handle;
    };
    auto roll = [&](int delta) {
        const QPoint local(20, 30);
        // The event is made from Qt's global position, while roll() returns the same point worked
        // out by ClientToScreen. Comparing the two shows that the handler gets screen coordinates,
        // not those of the control or the form.
        const QPointF global = counter->mapToGlobal(QPointF(local));
        QWheelEvent event(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(counter, &event);
        return picture->ClientToScreen(Point(20, 30));
    };

    const TPoint screen = roll(-120);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].sender, form.get());
    EXPECT_EQ(seen[0].delta, -120);
    EXPECT_EQ(seen[0].pos, screen);
    EXPECT_EQ(counter->wheels, 0);  // handled: the control never sees it

    // Not handled, the event goes on to the control after the form has seen it, so both counts
    // rise by one.
    handle = false;
    roll(240);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].delta, 240);
    EXPECT_EQ(counter->wheels, 1);

    // A disabled window takes no input.
    form->SetEnabled(false);
    roll(120);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace

// Qt's own test library marks events as coming from the window system this way.
class QSpontaneKeyEvent {
public:
    // QEvent keeps setSpontaneous to itself and names a global class of exactly this name as a
    // friend. That is why the unnamed namespace is closed before this class and opened again after
    // it.
    static void setSpontaneous(QEvent* event) { event->setSpontaneous(); }
};

namespace {

// A real wheel event that nobody takes travels up the widgets; the form
// still sees it once.
TEST_F(FormTest, AWheelEventPassedUpTheWidgetsReachesTheFormOnce) {
    TWinControl* picture = MakePanel(form.get(), alClient, Bounds(0, 0, 1, 1));
    // The event can pass three widgets: inner, the picture's and the form's. A form that reported
    // it at each of them would count more than one, since the handler leaves it unhandled and
    // nothing stops it on the way.
    auto* inner = new QWidget(picture->Widget());  // ignores the wheel
    inner->setGeometry(0, 0, 50, 50);
    form->Show();
    int seen = 0;
    form->OnMouseWheel = [&](TObject*, TShiftState, int, TPoint, bool&) { ++seen; };
    QWheelEvent event(QPointF(5, 5), inner->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(inner,
                 &event);  // as the window system delivers it (sendEvent would clear the mark)
    EXPECT_EQ(seen, 1);
}

TEST_F(FormTest, ContextPopupHandledKeepsTheMenuShutOtherwiseItOpensAfterOnPopup) {
    ScriptedModal modal;
    TPopupMenu menu(nullptr);
    auto* rename = new TMenuItem(&menu);
    rename->SetCaption("ファイル名変更...");
    menu.Items()->Add(rename);
    TWinControl* list = MakePanel(form.get(), alNone, Bounds(10, 10, 100, 100));
    list->SetPopupMenu(&menu);
    form->Show();

    std::vector<std::string> log;
    bool handle = true;
    list->OnContextPopup = [&](TObject* sender, TPoint pos, bool& handled) {
        // The sender is the control that was clicked, not the form or the menu.
        EXPECT_EQ(sender, list);
        log.push_back("context " + std::to_string(pos.X) + "," + std::to_string(pos.Y));
        handled = handle;
    };
    menu.OnPopup = [&](TObject*) { log.push_back("popup"); };
    rename->OnClick = [&](TObject*) { log.push_back("rename"); };
    auto rightClick = [&](QContextMenuEvent::Reason reason) {
        QContextMenuEvent event(reason, QPoint(5, 7), list->Widget()->mapToGlobal(QPoint(5, 7)));
        QApplication::sendEvent(list->Widget(), &event);
    };

    rightClick(QContextMenuEvent::Mouse);
    EXPECT_EQ(log, std::vector<std::string>{"context 5,7"});
    EXPECT_TRUE(modal.Popups.empty());

    handle = false;
    // The choice has to be set up before the click, because the menu opens and is answered while
    // sendEvent is still running.
    modal.Choose(rename);
    rightClick(QContextMenuEvent::Mouse);
    EXPECT_EQ(log, (std::vector<std::string>{"context 5,7", "context 5,7", "popup", "rename"}));
    ASSERT_EQ(modal.Popups.size(), 1u);
    EXPECT_EQ(menu.PopupComponent(), list);

    log.clear();
    // A menu asked for by keyboard has no mouse position, so the handler gets -1,-1 although the
    // event itself carries 5,7. No choice is set up for this third call, so the menu opens but no
    // item runs.
    rightClick(QContextMenuEvent::Keyboard);
    EXPECT_EQ(log, (std::vector<std::string>{"context -1,-1", "popup"}));
}

TEST_F(FormTest, MouseEventsCarryTheButtonShiftAndClientPositionAndMakeClicks) {
    TWinControl* image = MakePanel(form.get(), alNone, Bounds(8, 4, 100, 80));
    form->Show();
    std::vector<std::string> log;
    image->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        log.push_back("down " + std::to_string(b) + (s.Contains(ssDouble) ? " double " : " ") +
                      std::to_string(x) + "," + std::to_string(y));
    };
    image->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int x, int y) {
        log.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    };
    image->OnClick = [&](TObject*) { log.push_back("click"); };
    image->OnDblClick = [&](TObject*) { log.push_back("dblclick"); };
    auto send = [&](QEvent::Type type, Qt::MouseButton button, QPoint at) {
        QWidget* w = image->Widget();
        // Qt's buttons argument is the state after the event: a press includes its own button, a
        // release of the only button leaves none.
        QMouseEvent event(
            type, QPointF(at), w->mapToGlobal(QPointF(at)), button,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
            Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(3, 4));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(3, 4));
    send(QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(3, 4));
    send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(3, 4));
    send(QEvent::MouseButtonPress, Qt::RightButton, QPoint(1, 2));
    send(QEvent::MouseButtonRelease, Qt::RightButton, QPoint(1, 2));
    // Released outside the control: no click.
    send(QEvent::MouseButtonPress, Qt::LeftButton, QPoint(3, 4));
    // The control is 100 pixels wide, so x = 300 lies outside it. The release is still reported to
    // the control, with that position.
    send(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(300, 4));
    // OnClick follows the release, while OnDblClick comes before the second press, which is marked
    // ssDouble. The release after a double click makes no further click, nor does the right
    // button.
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 3,4", "up 0 3,4", "click", "dblclick",
                                             "down 0 double 3,4", "up 0 3,4", "down 1 1,2",
                                             "up 1 1,2", "down 0 3,4", "up 0 300,4"}));
}

// Left, Top, Width and Height are the outer bounds, also when the window
// manager's frame becomes known only after the window is shown (xcb).
TEST_F(FormTest, OuterBoundsHoldAcrossTheFirstShowing) {
    form->SetBounds(107, 128, 810, 512);
    // The zeros leave the maximum open: 810 by 512 stays as it is, while the 100 by 100 asked for
    // at the end is raised to the minimum of 320 by 300.
    form->SetConstraints(TSizeConstraints{320, 300, 0, 0});
    form->Show();
    // Under a window manager the frame arrives a little later.
    const bool framed = QGuiApplication::platformName() == "xcb";
    // Waits up to 100 * 20 ms for a frame to show up as a difference between outer and client
    // width. The second loop gives the window manager another half second, so that a late move or
    // resize is seen too. On other platforms both loops are skipped.
    for (int i = 0; framed && i < 100 && form->Width() == form->ClientWidth(); ++i) Wait(20);
    for (int i = 0; framed && i < 25; ++i) Wait(20);
    EXPECT_EQ(form->BoundsRect(), Bounds(107, 128, 810, 512));
    EXPECT_EQ(form->Width() - form->ClientWidth(),
              form->Widget()->frameGeometry().width() - form->Widget()->width());
    form->SetBounds(107, 128, 100, 100);
    EXPECT_EQ(form->Width(), 320);
    EXPECT_EQ(form->Height(), 300);
}

// A client size asked for before the first showing stays the client size.
TEST_F(FormTest, ClientSizeHoldsAcrossTheFirstShowing) {
    form->SetBounds(20, 30, 500, 400);
    // These calls come after SetBounds and win over its 500 by 400. The frame that appears later
    // must be added around the client area, not taken out of it, and must not shift Left and Top.
    form->SetClientWidth(786);
    form->SetClientHeight(534);
    form->Show();
    const bool framed = QGuiApplication::platformName() == "xcb";
    for (int i = 0; framed && i < 100 && form->Width() == form->ClientWidth(); ++i) Wait(20);
    for (int i = 0; framed && i < 25; ++i) Wait(20);
    EXPECT_EQ(form->ClientWidth(), 786);
    EXPECT_EQ(form->ClientHeight(), 534);
    EXPECT_EQ(form->Left(), 20);
    EXPECT_EQ(form->Top(), 30);
}

TEST_F(FormTest, StayOnTopAndTitleButtonsChangeWithoutHidingTheWindow) {
    form->Show();
    // QWidget::setWindowFlags hides a visible window, so a form that changes its style that way
    // has to bring the window back. The flag is looked up on the window handle as well, because
    // the native window must have it and not just the widget.
    form->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(form->Widget()->isVisible());
    ASSERT_NE(form->Widget()->windowHandle(), nullptr);
    EXPECT_TRUE(form->Widget()->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    form->SetFormStyle(fsNormal);
    EXPECT_FALSE(form->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);

    form->SetBorderIcons(0);
    const Qt::WindowFlags flags = form->Widget()->windowFlags();
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->Widget()->isVisible());
}

// A form that asks for a popup window with a sizing frame and nothing else.
class TPopupForm : public TForm {
public:
    explicit TPopupForm(TComponent* owner) : TForm(owner) {}

protected:
    void CreateParams(TCreateParams& Params) override {
        // The base class fills in the parameters first; the assignment then replaces the whole
        // style, so nothing of the usual caption and buttons is left in it.
        TForm::CreateParams(Params);
        Params.Style = TCreateParams::Popup | TCreateParams::SizingFrame;
    }
};

TEST(FormStyle, APopupWindowHasNoCaptionAndMaximizedCoversTheWholeScreen) {
    TPopupForm popup(nullptr);
    // A virtual call made inside TForm's constructor cannot reach the CreateParams of TPopupForm,
    // so the step that follows construction is run by hand here, before the flags are read.
    popup.AfterConstruction();
    EXPECT_TRUE(popup.Widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(popup.BorderStyle(), bsSizeable);  // the form's own settings are not changed
    popup.Show();
    popup.SetWindowState(wsMaximized);
    // geometry() is the whole screen, including the room of any task bar, which
    // availableGeometry() would leave out.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (int i = 0; i < 100 && popup.Widget()->geometry() != screen; ++i) Wait(20);
    EXPECT_EQ(popup.Widget()->geometry(), screen);
    EXPECT_EQ(popup.Widget()->frameGeometry(), screen);
    EXPECT_EQ(popup.WindowState(), wsMaximized);

    // Another form keeps its caption and frame: its maximized state is the usual one.
    TForm framed(nullptr);
    framed.Show();
    framed.SetWindowState(wsMaximized);
    EXPECT_FALSE(framed.Widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(framed.Widget()->windowState() & Qt::WindowFullScreen);
}

// The opacity reaches the shown window at each change, without hiding it.
TEST_F(FormTest, OpacityChangesWhileTheWindowIsShown) {
    form->SetAlphaBlend(true);
    form->SetAlphaBlendValue(255);
    form->Show();
    QWindow* window = form->Widget()->windowHandle();
    ASSERT_NE(window, nullptr);
    std::vector<int> seen;
    // The signal comes only when the level really changes, so the log shows each step reached the
    // window once. The level is a fraction such as 127 / 255, and rounding brings back the whole
    // number.
    QObject::connect(window, &QWindow::opacityChanged,
                     [&](qreal level) { seen.push_back(qRound(level * 255)); });
    for (int value : {127, 0, 255}) {
        form->SetAlphaBlendValue(value);
        EXPECT_EQ(qRound(window->opacity() * 255), value);
    }
    EXPECT_EQ(seen, (std::vector<int>{127, 0, 255}));
    form->SetAlphaBlend(false);
    // With blending off the value is only stored, so the window stays fully opaque.
    form->SetAlphaBlendValue(40);
    EXPECT_EQ(window->opacity(), 1.0);
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(FormTest, PositionCentresTheWindowAtItsFirstShowing) {
    form->SetBounds(0, 0, 400, 300);
    form->SetPosition(poScreenCenter);
    form->Show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The outer size is centred on the whole screen: at 1920 by 1080 this gives (1920 - 400) / 2 =
    // 760 and (1080 - 300) / 2 = 390.
    EXPECT_EQ(form->Left(), (screen.width() - 400) / 2);
    EXPECT_EQ(form->Top(), (screen.height() - 300) / 2);
    form->Hide();
    // Centring belongs to the first showing only; a position set later must survive the next
    // Show().
    form->SetLeft(5);
    form->Show();
    EXPECT_EQ(form->Left(), 5);
}

// A window of default position is placed by the window manager: sizing it
// does not pin it; the program's own Left, Top or a move does, 0 included.
TEST(FormPlacement, TheSystemPlacesADefaultWindowUntilTheProgramGivesItAPlace) {
    // One way of setting up a form before its first showing, and whether Qt should then regard it
    // as placed. WA_Moved is the mark Qt goes by: without it, the position is left to the window
    // manager.
    struct Case {
        const char* name;
        TPosition position;
        std::function<void(TForm&)> set;
        bool moved;
    } cases[] = {
        {"client size only", poDefault, [](TForm&) {}, false},
        {"width and height", poDefault,
         [](TForm& f) {
             f.SetWidth(500);
             f.SetHeight(400);
         },
         false},
        {"left 0", poDefault, [](TForm& f) { f.SetLeft(0); }, true},
        {"top 0", poDefaultPosOnly, [](TForm& f) { f.SetTop(0); }, true},
        {"bounds that move it", poDefault, [](TForm& f) { f.SetBounds(30, 40, 500, 400); }, true},
        {"designed", poDesigned, [](TForm&) {}, true},
    };
    for (const Case& c : cases) {
        TForm form(nullptr);
        form.SetPosition(c.position);
        // Every case sets a client size first, so none passes unless sizing alone leaves the mark
        // unset.
        form.SetClientWidth(300);
        form.SetClientHeight(200);
        c.set(form);
        form.Show();
        EXPECT_EQ(form.Widget()->testAttribute(Qt::WA_Moved), c.moved) << c.name;
    }
}

// Closed or asked while minimized, a window tells the state it comes back in,
// also where the window manager drops the maximized state meanwhile.
TEST_F(FormTest, TheRestoredStateOfAMinimizedWindowIsTheStateBeforeIt) {
    form->Show();
    EXPECT_EQ(form->RestoredState(), wsNormal);
    form->SetWindowState(wsMaximized);
    EXPECT_EQ(form->RestoredState(), wsMaximized);
    form->SetWindowState(wsMinimized);
    EXPECT_EQ(form->WindowState(), wsMinimized);
    EXPECT_EQ(form->RestoredState(), wsMaximized);
    form->SetWindowState(wsNormal);
    form->SetWindowState(wsMaximized);
    // Goes past SetWindowState and leaves Qt with nothing but the minimized flag. The answer can
    // then no longer be read from the widget; the form has to remember the state it had before.
    form->Widget()->setWindowState(Qt::WindowMinimized);  // the maximized flag gone
    EXPECT_EQ(form->RestoredState(), wsMaximized);
    // Passing through the normal state must replace the remembered one, or the last check would
    // still give wsMaximized.
    form->SetWindowState(wsNormal);
    form->SetWindowState(wsMinimized);
    EXPECT_EQ(form->RestoredState(), wsNormal);
}

// At its first showing a window gives the focus to the first control in tab
// order that takes it: windowed controls in the order of their TabOrder,
// each before the controls it holds.
TEST_F(FormTest, TheFirstControlInTabOrderTakesTheFocusAtTheFirstShowing) {
    TWinControl* bottom = MakePanel(form.get(), alBottom, Bounds(0, 500, 786, 34));
    // Check boxes are used because they accept the keyboard focus, which a plain QWidget does not
    // by default.
    TWinControl* skipped = MakePanel(bottom, alNone, Bounds(0, 0, 40, 20), new QCheckBox);
    skipped->SetTabStop(false);
    TWinControl* spin = MakePanel(bottom, alNone, Bounds(50, 0, 40, 20), new QCheckBox);
    TWinControl* left = MakePanel(form.get(), alLeft, Bounds(0, 0, 200, 500));
    TWinControl* tree = MakePanel(left, alTop, Bounds(0, 0, 200, 200), new QCheckBox);
    TWinControl* list = MakePanel(left, alClient, Bounds(0, 200, 200, 300), new QCheckBox);
    EXPECT_EQ(bottom->TabOrder(), 0);
    EXPECT_EQ(left->TabOrder(), 1);
    // Moving left to 0 pushes bottom, which was made first, back to 1. The list then goes depth
    // first and holds every windowed control, also skipped, which is no tab stop, and the form
    // itself.
    left->SetTabOrder(0);
    EXPECT_EQ(bottom->TabOrder(), 1);
    EXPECT_EQ(form->TabOrderList(),
              (std::vector<TWinControl*>{form.get(), left, tree, list, bottom, skipped, spin}));
    form->Show();
    // The form and left come earlier in the list but are plain widgets that take no focus, so tree
    // is the first that can. Qt's own focus chain has to follow the same order for the Tab key to
    // agree.
    EXPECT_EQ(form->ActiveControl(), tree);
    EXPECT_EQ(tree->Widget()->nextInFocusChain(), list->Widget());
}

// A window built in any order of settings, as the form builders do.
class TBuiltForm : public TForm {
public:
    explicit TBuiltForm(TComponent* owner) : TForm(owner) {
        SetClientWidth(210);
        SetClientHeight(476);
        // Attached after the client size is set, so only size changes from here on are counted.
        OnResize = [this](TObject*) { ++resizes; };
        tree = MakePanel(this, alTop, Bounds(0, 0, 210, 201));
        // Placed while still aligned left, only then to the top.
        splitter = MakePanel(this, alLeft, Bounds(0, 201, 210, 3));
        // As a left-aligned control the splitter would be stretched to the full height and lose
        // its 3 pixels. The test expects Bounds(0, 201, 210, 3), so the designed bounds have to
        // survive until the final alignment is known.
        splitter->SetAlign(alTop);
        splitter->OnResize = [this](TObject*) { ++resizes; };
        list = MakePanel(this, alClient, Bounds(0, 204, 210, 272));
    }
    TWinControl* tree;
    TWinControl* splitter;
    TWinControl* list;
    int resizes = 0;
};

TEST(FormBuilding, AFormBuiltThroughCreateFormIsLaidOutOnceAsDesigned) {
    TBuiltForm* built = nullptr;
    TForm* previous = Application->MainForm();
    Application->CreateForm(built);
    EXPECT_EQ(built->tree->BoundsRect(), Bounds(0, 0, 210, 201));
    EXPECT_EQ(built->splitter->BoundsRect(), Bounds(0, 201, 210, 3));
    EXPECT_EQ(built->list->BoundsRect(), Bounds(0, 204, 210, 272));
    EXPECT_EQ(built->resizes, 0);  // nothing was resized by the layout
    // After creation the layout follows changes again: the splitter moves up to 190 and the list
    // starts at 190 + 3 = 193, with 476 - 193 = 283 rows left.
    built->tree->SetHeight(190);
    EXPECT_EQ(built->splitter->Top(), 190);
    EXPECT_EQ(built->list->BoundsRect(), Bounds(0, 193, 210, 283));
    delete built;
    // Without this, Application could be left pointing at the form just deleted.
    Application->SetMainForm(previous);
}

TEST_F(FormTest, DeletingAnAlignedControlClosesUpAndTeardownRaisesNoEvents) {
    TWinControl* left = MakePanel(form.get(), alLeft, Bounds(0, 0, 100, 10));
    TWinControl* client = MakePanel(form.get(), alClient, Bounds(0, 0, 10, 10));
    EXPECT_EQ(client->Left(), 100);
    delete left;
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 786, 534));

    // Gives the client area something to grow into: if the layout still ran while the form is torn
    // down, removing this panel would resize the client and call its handler.
    MakePanel(form.get(), alTop, Bounds(0, 0, 10, 50));
    int resizes = 0;
    client->OnResize = [&](TObject*) { ++resizes; };
    form->OnResize = [&](TObject*) { ++resizes; };
    form.reset();
    EXPECT_EQ(resizes, 0);
}

TEST_F(FormTest, OwnersDeleteWhatTheyOwnAndAParentItsChildControls) {
    auto* panel = MakePanel(form.get(), alNone, Bounds(0, 0, 10, 10));
    panel->SetName("Panel1");
    auto* child = MakePanel(panel, alNone, Bounds(0, 0, 5, 5));
    EXPECT_EQ(form->FindComponent("Panel1"), panel);
    EXPECT_EQ(panel->ComponentCount(), 1);
    // Deleted directly, the child must leave both its owner's and its parent's list, or the panel
    // would delete it a second time when the form goes.
    delete child;
    EXPECT_EQ(panel->ComponentCount(), 0);
    EXPECT_EQ(panel->ControlCount(), 0);
    form.reset();  // the panel goes with it, without a crash
}

}  // namespace
