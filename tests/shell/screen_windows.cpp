// Shows every window of the game in full screen under a real X server with a
// window manager, and checks each as the player would see it:
//   - the window of the game on the screen covers the whole screen;
//   - no other window of the game is visible (dialogs, the event window and
//     the file chooser are drawn inside it);
//   - the window manager draws no frame around it.
// Popups (the "Number of heats" list) must lie inside the screen.
//
//   screen_windows --check            exit status 1 when a check fails
//   screen_windows --shots <folder>   the same, and a picture of the screen each time
//
// Run it in a working directory that holds data/, with a window manager on
// $DISPLAY (tests/shell/screen_windows_test.sh starts Xvfb and openbox).
#include <dlfcn.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/event_window.h"
#include "game/random.h"
#include "game/services.h"
#include "game/state.h"
#include "meeting/bet_page.h"
#include "meeting/conditions_page.h"
#include "meeting/heat_cycle.h"
#include "meeting/ingame_menu_page.h"
#include "meeting/results_page.h"
#include "platform/command_line.h"
#include "platform/scaled_host_view.h"
#include "race/race2d_window.h"
#include "race/race3d_window.h"
#include "shell/main_menu_page.h"
#include "shell/main_window.h"
#include "shell/name_editor_page.h"
#include "shell/new_game_page.h"
#include "shell/program_qt.h"
#include "shell/settings_qt.h"
#include "ui/dialogs_qt.h"
#include "ui/error_report_qt.h"
#include "ui/keyboard_qt.h"

namespace pastura {
namespace {

constexpr int kTimeoutMs = 15000;

int failures = 0;

void Report(bool ok, const QString& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.toStdString().c_str());
  std::fflush(stdout);
  if (!ok) ++failures;
}

[[noreturn]] void Abort(const QString& what) {
  std::fprintf(stderr, "screen_windows: %s\n", what.toStdString().c_str());
  std::exit(2);
}

// Runs the event loop until `done` holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = kTimeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(5000)) return {};
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString X(WId id) {
  return QStringLiteral("0x%1").arg(id, 0, 16);
}

// What the X server and the window manager say about a window.
struct XWindow {
  QRect geometry;  // absolute
  bool viewable = false;
  QString parent;
  QString frameExtents;  // "0, 0, 0, 0"
  QString pid;
};

int Field(const QString& text, const char* name) {
  const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
  return re.match(text).captured(1).toInt();
}

XWindow Inspect(const QString& id) {
  XWindow w;
  const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  w.geometry = QRect(Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"),
                     Field(info, "Width"), Field(info, "Height"));
  w.viewable = info.contains(QStringLiteral("IsViewable"));
  const QString tree =
      Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id, QStringLiteral("-tree")});
  w.parent =
      QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(tree).captured(1);
  const QString props =
      Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS"),
                                    QStringLiteral("_NET_WM_PID")});
  w.frameExtents =
      QRegularExpression(QStringLiteral("_NET_FRAME_EXTENTS\\(CARDINAL\\) = ([0-9, ]+)"))
          .match(props)
          .captured(1)
          .trimmed();
  w.pid = QRegularExpression(QStringLiteral("_NET_WM_PID\\(CARDINAL\\) = (\\d+)"))
              .match(props)
              .captured(1);
  return w;
}

QString RootId() {
  return QRegularExpression(QStringLiteral("Window id: (0x[0-9a-f]+)"))
      .match(Run(QStringLiteral("xwininfo"), {QStringLiteral("-root")}))
      .captured(1);
}

// The windows of this process the window manager shows.
QStringList ManagedWindowsShown() {
  const QString list =
      Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
  QStringList shown;
  const QString me = QString::number(getpid());
  auto matches = QRegularExpression(QStringLiteral("0x[0-9a-f]+")).globalMatch(list);
  while (matches.hasNext()) {
    const QString id = matches.next().captured(0);
    const XWindow w = Inspect(id);
    if (w.pid == me && w.viewable) shown << QString::number(id.toULongLong(nullptr, 16), 16);
  }
  return shown;
}

// Every native window of the game that is shown, popups and tooltips included.
QList<QWindow*> QtWindowsShown() {
  QList<QWindow*> shown;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible()) shown << w;
  return shown;
}

class Checker {
 public:
  Checker(QString folder, QString sizeName) : folder_(std::move(folder)), size_(sizeName) {}

  // Waits until `host` is the one window of the game on the screen and the
  // window manager has placed it, then checks it; `extra` adds what must
  // hold inside it.
  void Screen(const char* name, ScaledHost* host, const std::function<QString()>& extra = {},
              int pictureAfterMs = 0) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QString root = RootId();
    QString problem;
    const bool settled = WaitFor([&] {
      problem = Problem(host, screen, root, extra);
      return problem.isEmpty();
    });
    Report(settled, QStringLiteral("%1 %2%3").arg(size_, QString::fromLatin1(name),
                                                  settled ? QString() : ": " + problem));
    if (!folder_.isEmpty()) {
      // Scenes that fade in are pictured once they show something.
      if (pictureAfterMs > 0) WaitFor([] { return false; }, pictureAfterMs);
      Shoot(name);
    }
  }

 private:
  static QString Problem(ScaledHost* host, QSize screen, const QString& root,
                         const std::function<QString()>& extra) {
    if (!host->isVisible()) return QStringLiteral("the window is not shown");
    if (host->mode() != DisplayMode::FullScreen) return QStringLiteral("not in full screen");
    const QList<QWindow*> shown = QtWindowsShown();
    if (shown.size() != 1 || shown.constFirst() != host->windowHandle())
      return QStringLiteral("%1 windows of the game shown").arg(shown.size());
    const QString id = QString::number(host->winId(), 16);
    const QStringList managed = ManagedWindowsShown();
    if (managed != QStringList{id})
      return QStringLiteral("the window manager shows %1").arg(managed.join(QLatin1Char(' ')));
    const XWindow w = Inspect(X(host->winId()));
    if (w.geometry != QRect(QPoint(0, 0), screen))
      return QStringLiteral("window at %1,%2 %3x%4")
          .arg(w.geometry.x())
          .arg(w.geometry.y())
          .arg(w.geometry.width())
          .arg(w.geometry.height());
    if (w.frameExtents != QStringLiteral("0, 0, 0, 0"))
      return QStringLiteral("frame extents '%1'").arg(w.frameExtents);
    if (!w.parent.isEmpty() && w.parent != root) {
      const XWindow frame = Inspect(w.parent);
      if (frame.geometry != QRect(QPoint(0, 0), screen))
        return QStringLiteral("frame %1x%2")
            .arg(frame.geometry.width())
            .arg(frame.geometry.height());
    }
    const QRect fit = FitRect(screen, host->contentSize());
    if (std::abs(host->scale() - fit.width() / double(host->contentSize().width())) > 1e-6)
      return QStringLiteral("content scaled %1").arg(host->scale());
    return extra ? extra() : QString();
  }

  void Shoot(const char* name) {
    QApplication::processEvents();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString file = QDir(folder_).filePath(size_ + "_" + QString::fromLatin1(name) + ".png");
    if (!shot.save(file, "PNG")) Abort("cannot write " + file);
    std::printf("wrote %s\n", file.toStdString().c_str());
  }

  QString folder_;
  QString size_;
};

// A dialog drawn over `host`: inside its scene and inside its content's area.
QString OverHost(ScaledHost* host, QWidget* dialog) {
  if (!dialog || !dialog->isVisible()) return QStringLiteral("no dialog shown");
  QGraphicsProxyWidget* proxy = dialog->graphicsProxyWidget();
  if (!proxy || proxy->scene() != host->view()->scene())
    return QStringLiteral("the dialog is not drawn over the screen");
  if (!proxy->scene()->sceneRect().contains(proxy->sceneBoundingRect()))
    return QStringLiteral("the dialog reaches off the screen");
  return {};
}

void Press(QAbstractButton* button) {
  if (!WaitFor([&] { return button->isVisible() && button->isEnabled(); }))
    Abort("cannot press " + button->objectName());
  button->click();
  QApplication::processEvents();
}

// The text a dialog of the game shows: a message or a question.
std::string DialogText(const QDialog& dialog) {
  if (const auto* message = qobject_cast<const TForm2*>(&dialog)) {
    return message->messagememo->toPlainText().toStdString();
  }
  if (const auto* question = qobject_cast<const TForm4*>(&dialog)) {
    return question->questionlabel->text().toStdString();
  }
  return dialog.windowTitle().toStdString();
}

class Driver {
 public:
  Driver(Checker& check) : check_(check) {
    SetRandomSource(std::make_unique<SeededRandom>(11));
    program_ = std::make_unique<Program>(ParseCommandLine({}, QDir::currentPath().toStdString()));
    race_ = qobject_cast<TForm3*>(&program_->form3());
    if (!race_) Abort("no race window");
    // Offers would come at random; the event window is shown on purpose below.
    program_->PlayWithoutEvents();
    // Messages the game raises on its own ("Double up heat!") are printed and closed.
    answerer_.setInterval(50);
    QObject::connect(&answerer_, &QTimer::timeout, [this] {
      QDialog* dialog = ScaledHost::Overlay();
      if (expecting_ || !dialog || !dialog->isVisible()) return;
      std::printf("closed a dialog of the game: %s\n", DialogText(*dialog).c_str());
      dialog->done(QDialog::Rejected);
    });
    answerer_.start();
  }

  TForm1& form() const { return program_->form1(); }
  ScaledHost* main() const { return form().host(); }
  template <typename Page>
  Page& At(int index) const {
    return *static_cast<Page*>(form().page(index));
  }
  static ScaledHost* HostOf(QWidget* content) {
    QGraphicsProxyWidget* proxy = content->graphicsProxyWidget();
    if (!proxy || !proxy->scene()) Abort("window not hosted");
    return qobject_cast<ScaledHost*>(proxy->scene()->parent());
  }

  // Opens a dialog with `open` (which returns once it is closed), checks the
  // screen while it is up, then closes it.
  void WhileOpen(const char* name, ScaledHost* host, const std::function<void()>& open) {
    expecting_ = true;
    QTimer::singleShot(0, [this, name, host] {
      check_.Screen(name, host, [host] { return OverHost(host, ScaledHost::Overlay()); });
      if (QDialog* dialog = ScaledHost::Overlay()) dialog->done(QDialog::Rejected);
    });
    open();
    expecting_ = false;
  }

  void Run() {
    program_->Start();
    MainMenuPage& menu = form().mainMenu();
    // A first start: the intro music is unpacked, then OK plays the intro.
    Press(menu.firstrunokbutton);
    TForm6& scene = program_->form6();
    check_.Screen("intro", HostOf(&scene), {}, 12000);
    scene.killintro();
    check_.Screen("main_menu", main(), [&] {
      return menu.startnewgamebutton->isVisible() ? QString() : QStringLiteral("no menu");
    });
    Press(menu.thankstobutton);
    check_.Screen("credits", HostOf(&scene));
    scene.killintro();

    WhileOpen("information_dialog", main(), [] { ShowMessage("Double up heat!"); });
    WhileOpen("yes_no_dialog", main(), [] { Ask("Do you really want to leave the game?"); });
    WhileOpen("error_box", main(), [] { ShowErrorInBox("pastura.sav: cannot be read"); });
    WhileOpen("name_file_chooser", main(),
              [this] { ChooseNameFile(NameFileDialog::Open, &form()); });
    ReplaceANameFile();
    EscapeInTheChoosersDropDown();

    Press(menu.startnewgamebutton);
    auto& setup = At<NewGamePage>(TForm1::NewGame);
    setup.playername[0]->setText(QStringLiteral("Maggie Moo"));
    for (std::size_t slot = 4; slot < 10; ++slot) Press(setup.playerkind[slot]->button(2));
    setup.heatsbox->showPopup();
    check_.Screen("heats_list", main(), [&] {
      QWidget* popup = setup.heatsbox->view()->window();
      QGraphicsProxyWidget* proxy = popup->graphicsProxyWidget();
      if (!popup->isVisible() || !proxy)
        return QStringLiteral("the list is not shown in the scene");
      if (!proxy->scene()->sceneRect().contains(proxy->sceneBoundingRect()))
        return QStringLiteral("the list reaches off the screen");
      return QString();
    });
    setup.heatsbox->hidePopup();
    setup.heatsbox->setCurrentIndex(setup.heatsbox->findText(QStringLiteral("5")));
    Press(setup.startgamedonebutton);

    Press(At<InGameMenuPage>(TForm1::InGameMenu).menustartbutton);
    WhileOpen("event_window", main(), [this] {
      program_->form5().PresentNews({"data/milk.jpg", "", {"The rain has soaked the track."}});
    });
    MessageOverTheEventWindow();
    Press(At<BetPage>(TForm1::Bet).betdonebutton);
    race_->setManualClock(true);
    Press(At<ConditionsPage>(TForm1::Conditions).ColorButton1);
    check_.Screen("race2d", HostOf(race_));
    WhileOpen("message_over_race2d", HostOf(race_), [] { ShowMessage("Photo finish!"); });
    Press(race_->startbutton);
    while (race_->startSequencePending()) race_->advanceStartSequence();
    while (race_->ticking()) race_->MMTimerTimer();
    Press(race_->donebutton);
    Press(At<ResultsPage>(TForm1::Results).ColorButton9);

    CurrentSettings().use3dRace = true;
    Press(At<InGameMenuPage>(TForm1::InGameMenu).menustartbutton);
    Press(At<BetPage>(TForm1::Bet).betdonebutton);
    Press(At<ConditionsPage>(TForm1::Conditions).ColorButton1);
    check_.Screen("race3d", HostOf(&scene));
    WhileOpen("message_over_race3d", HostOf(&scene), [] { ShowMessage("Photo finish!"); });

    // F11 during the race: a window with the window manager's frame, then
    // full screen again.
    ScaledHost* host = HostOf(&scene);
    PressKey(host, Qt::Key_F11);
    const bool windowed = WaitFor([&] {
      return host->isVisible() && host->mode() == DisplayMode::Windowed && !host->isFullScreen() &&
             main()->mode() == DisplayMode::Windowed && [](const QString& e) {
               return !e.isEmpty() && e != QStringLiteral("0, 0, 0, 0");
             }(Inspect(X(host->winId())).frameExtents);
    });
    Report(windowed, QStringLiteral("F11 in the 3D race gives a framed window"));
    PressKey(host, Qt::Key_F11);
    check_.Screen("race3d_after_f11_twice", host);
    // The keyboard stays with the window, and its focus shows.
    Report(WaitFor([&] { return QApplication::activeWindow() == host; }),
           QStringLiteral("after F11 twice the window is the active one"));

    // The 3D race under way and once it is over: the camera with the
    // leaders, the board naming them, the results beside the race.
    Press(scene.start3dbutton);
    Report(WaitFor([&] { return Front(scene) > 300; }, 60000),
           QStringLiteral("the 3D race never got under way"));
    check_.Screen("race3d_running", host);
    Report(WaitFor([&] { return scene.run().over(); }, 60000),
           QStringLiteral("the 3D race never finished"));
    check_.Screen("race3d_finished", host);
  }

 private:
  static int Front(const TForm6& scene) {
    int front = 0;
    for (int lane = 1; lane <= kLanes; ++lane) front = std::max(front, scene.run().position(lane));
    return front;
  }

  // Saving over a name file: the chooser's question comes up in the game's
  // own yes/no dialog over the chooser, on top of everything, and takes a
  // click at its place on the screen.
  void ReplaceANameFile() {
    QFile(QStringLiteral("names.cow")).open(QIODevice::WriteOnly);
    ScaledHost* host = main();
    expecting_ = true;
    QString problem = QStringLiteral("the question never came");
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(ScaledHost::Overlay());
      if (!chooser || !WaitFor([&] { return chooser->isVisible(); })) return;
      chooser->selectFile(QStringLiteral("names"));
      QTimer::singleShot(0, [&, chooser] {
        auto& yesNo = program_->form4();
        WaitFor([&] { return ScaledHost::Overlay() == &yesNo && yesNo.isVisible(); });
        if (ScaledHost::Overlay() != &yesNo) return chooser->reject();
        check_.Screen("name_file_replace_question", host, [&] { return OverHost(host, &yesNo); });
        problem = OnTopAndClick(host, &yesNo, yesNo.yesbutton);
        if (yesNo.isVisible()) {
          // Not answered: out of the chooser too, so that nothing waits for ever.
          yesNo.reject();
          QTimer::singleShot(0, chooser, [chooser] { chooser->reject(); });
        }
      });
      static_cast<QDialog*>(chooser)->accept();  // "Save"
    });
    const QString chosen = ChooseNameFile(NameFileDialog::Save, &form());
    expecting_ = false;
    if (problem.isEmpty() && !chosen.endsWith(QStringLiteral("names.cow")))
      problem = QStringLiteral("the click on Yes did not answer it");
    Report(problem.isEmpty(),
           QStringLiteral("replacing a name file: the chooser's question %1")
               .arg(problem.isEmpty() ? QStringLiteral("is on top and answers") : problem));
  }

  // Until the keys go to a control of `dialog`, as they do once it is shown
  // and before a player could press one.
  static void WaitForKeys(QWidget* dialog) {
    WaitFor([dialog] { return dialog->isAncestorOf(FocusedControl()); }, 3000);
  }

  // Where the keys go: for a report of what went wrong.
  static QString FocusSeen(ScaledHost* host) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* control = FocusedControl();
    QGraphicsItem* item = host->view()->scene()->focusItem();
    auto* proxy =
        item && item->isWidget() ? qgraphicsitem_cast<QGraphicsProxyWidget*>(item) : nullptr;
    QWidget* popup = QApplication::activePopupWidget();
    return QStringLiteral(
               " (focus %1, control %2 %3, scene focus on %4, active window %5, popup %6)")
               .arg(focus ? QString::fromLatin1(focus->metaObject()->className())
                          : QStringLiteral("none"))
               .arg(control ? QString::fromLatin1(control->metaObject()->className())
                            : QStringLiteral("none"))
               .arg(control ? control->objectName() : QString())
               .arg(proxy && proxy->widget() ? proxy->widget()->objectName()
                                             : QStringLiteral("nothing"))
               .arg(QApplication::activeWindow()
                        ? QApplication::activeWindow()->metaObject()->className()
                        : "none")
               .arg(popup ? QString::fromLatin1(popup->metaObject()->className())
                          : QStringLiteral("none")) +
           QStringLiteral(" blocked %1 grabber %2")
               .arg(item && item->isBlockedByModalPanel())
               .arg(host->view()->scene()->mouseGrabberItem() != nullptr);
  }

  // A dialog drawn over `host` that nothing covers: `button` clicked at its
  // place on the screen. Returns what is wrong, or nothing.
  static QString OnTopAndClick(ScaledHost* host, QWidget* dialog, QWidget* button) {
    QGraphicsProxyWidget* proxy = dialog->graphicsProxyWidget();
    QGraphicsScene* scene = host->view()->scene();
    if (!proxy || proxy->scene() != scene) return QStringLiteral("not drawn over the screen");
    QGraphicsItem* top = scene->itemAt(proxy->sceneBoundingRect().center(), QTransform());
    if (!top || (top != proxy && !proxy->isAncestorOf(top))) return QStringLiteral("covered");
    if (!scene->sceneRect().contains(proxy->sceneBoundingRect()))
      return QStringLiteral("reaching off the screen");
    const QPointF at = proxy->mapToScene(QPointF(button->mapTo(dialog, button->rect().center())));
    QTest::mouseClick(host->view()->viewport(), Qt::LeftButton, {}, host->view()->mapFromScene(at));
    return {};
  }

  // A message over the event window (as a refused amount brings): on top, it
  // closes on a click and then on Return, and the event window goes on.
  void MessageOverTheEventWindow() {
    ScaledHost* host = main();
    TForm5& events = program_->form5();
    auto& information = program_->form2();
    expecting_ = true;
    QStringList problems;
    QTimer::singleShot(0, [&] {
      if (!WaitFor([&] { return ScaledHost::Overlay() == &events && events.isVisible(); }))
        return problems << QStringLiteral("the event window never came"), void();
      for (const bool byKey : {false, true}) {
        QTimer::singleShot(0, [&, byKey] {
          if (!WaitFor([&] { return ScaledHost::Overlay() == &information; })) return;
          if (!byKey) {
            check_.Screen("message_over_event_window", host,
                          [&] { return OverHost(host, &information); });
            const QString problem = OnTopAndClick(host, &information, information.okbutton);
            if (!problem.isEmpty()) problems << problem;
          } else {
            WaitForKeys(&information);
            PressKey(host, Qt::Key_Return);
          }
          if (!WaitFor([&] { return !information.isVisible(); }, 3000)) {
            problems << (byKey ? QStringLiteral("Return did not close it")
                               : QStringLiteral("a click did not close it")) +
                            FocusSeen(host);
            information.done(QDialog::Rejected);
          }
        });
        ShowMessage("What kind of investment is that!");
      }
      if (ScaledHost::Overlay() != &events) problems << QStringLiteral("the event window went");
      const QString problem = OnTopAndClick(host, &events, events.ColorButton1);
      if (!problem.isEmpty()) problems << QStringLiteral("event window ") + problem;
      if (!WaitFor([&] { return !events.isVisible(); }, 3000)) {
        problems << QStringLiteral("the event window did not close");
        events.done(QDialog::Rejected);
      }
    });
    program_->form5().PresentNews({"data/milk.jpg", "", {"The rain has soaked the track."}});
    expecting_ = false;
    Report(problems.isEmpty(), QStringLiteral("a message over the event window: %1")
                                   .arg(problems.isEmpty() ? QStringLiteral("on top, closes by "
                                                                            "click and by Return")
                                                           : problems.join(QStringLiteral(", "))));
  }

  // The chooser's "Files of type" list opened by a click: Escape closes the
  // list, and the next Escape the chooser.
  void EscapeInTheChoosersDropDown() {
    ScaledHost* host = main();
    expecting_ = true;
    QString problem = QStringLiteral("the chooser never came");
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<QFileDialog*>(ScaledHost::Overlay());
      if (!chooser || !WaitFor([&] { return chooser->isVisible(); })) return;
      auto* types = chooser->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      const auto listShown = [types] {
        const QGraphicsProxyWidget* item = types->view()->window()->graphicsProxyWidget();
        return item && item->isVisible();
      };
      problem = OnTopAndClick(host, chooser, types);
      if (problem.isEmpty() && !WaitFor(listShown, 3000)) problem = QStringLiteral("no list");
      if (problem.isEmpty()) {
        check_.Screen("name_file_chooser_drop_down", host);
        WaitForKeys(chooser);
        PressKey(host, Qt::Key_Escape);
        if (!WaitFor([&] { return !listShown(); }, 3000)) {
          problem = QStringLiteral("Escape did not close the list");
        } else if (!chooser->isVisible()) {
          problem = QStringLiteral("Escape closed the chooser with the list");
        } else {
          WaitForKeys(chooser);
          PressKey(host, Qt::Key_Escape);
          if (!WaitFor([&] { return !chooser->isVisible(); }, 3000))
            problem =
                QStringLiteral("the second Escape did not close the chooser") + FocusSeen(host);
        }
      }
      if (chooser->isVisible()) chooser->reject();
    });
    ChooseNameFile(NameFileDialog::Open, &form());
    expecting_ = false;
    Report(problem.isEmpty(),
           QStringLiteral("Escape in the chooser's drop-down: %1")
               .arg(problem.isEmpty() ? QStringLiteral("closes the list first") : problem));
  }

  // A key where the window system sends it: the focus widget of the game.
  static void PressKey(ScaledHost* host, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : host->view()->viewport(), key);
  }

  static void ShowErrorInBox(const std::string& message) {
    ErrorReport old = SetErrorReport({});
    ReportError(message);
    SetErrorReport(std::move(old));
  }

  Checker& check_;
  QTimer answerer_;
  bool expecting_ = false;
  std::unique_ptr<Program> program_;
  TForm3* race_ = nullptr;
};

}  // namespace
}  // namespace pastura

namespace {
// Mesa unloads its software driver (and libLLVM with it) when the program's
// display closes at exit, before LeakSanitizer looks. What the driver keeps
// for the life of the process would then show as a leak of an unknown module,
// past the suppressions that name it. Held loaded, it stays nameable.
void KeepTheGlDriverLoaded() {
  for (const char* driver : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                             "/usr/lib64/dri/swrast_dri.so", "/usr/lib/dri/swrast_dri.so"}) {
    if (dlopen(driver, RTLD_NOW | RTLD_NODELETE)) return;
  }
}
}  // namespace

int main(int argc, char** argv) {
  KeepTheGlDriverLoaded();
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  pastura::PasturaApplication app(argc, argv);
  QTemporaryDir settings;
  pastura::SetSettingsFolder(settings.path().toStdString());
  pastura::SetErrorReport([](const std::string& m) {
    pastura::Report(false, "error report: " + QString::fromStdString(m));
  });
  const QStringList args = QApplication::arguments();
  QString folder;
  if (args.size() >= 3 && args[1] == QStringLiteral("--shots")) {
    folder = args[2];
    QDir().mkpath(folder);
  } else if (args.size() < 2 || args[1] != QStringLiteral("--check")) {
    pastura::Abort("usage: screen_windows --check | --shots <folder>");
  }
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  pastura::Checker checker(folder,
                           QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
  pastura::Driver(checker).Run();
  std::printf("%d failed\n", pastura::failures);
  return pastura::failures == 0 ? 0 : 1;
}
