// Pastura 3: betting on cow races.
#include <memory>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/dialogs.h"
#include "shell/error_report.h"
#include "shell/game_folder.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  pastura::PasturaApplication app(argc, argv);
  // Qt has taken its own options out of argv by now.
  const std::vector<std::string> params(argv + 1, argv + argc);
  pastura::SetProgramCommandLine(pastura::ParseCommandLine(
      params, pastura::PasturaApplication::applicationDirPath().toStdString()));
  // One game per folder: a second start says so and ends before it touches
  // any of the game's files.
  pastura::GameFolderLock lock;
  {
    pastura::TForm2 information;
    pastura::TForm4 yesNo;
    auto old = pastura::SetDialogPresenter(
        std::make_unique<pastura::WindowDialogPresenter>(information, yesNo));
    const bool claimed = pastura::ClaimGameFolder(lock);
    pastura::SetDialogPresenter(std::move(old));
    if (!claimed) return 1;
  }
  pastura::Program program(pastura::ProgramCommandLine());
  program.Start();
  return app.exec();
}
