// Page 3: the cow-name editor. A grid of the sixty cows, renaming one of
// them (optionally wiping its statistics), and name files (*.cow) loaded and
// saved through the standard file dialogs.
#pragma once

#include <QString>
#include <functional>

#include "ui/notebook_page.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace pastura {

class PageSwitch;

enum class NameFileDialog { Open, Save };
// Asks for a name file; an empty text means the dialog was cancelled.
using NameFileChooser = std::function<QString(NameFileDialog kind, QWidget* parent)>;

// The standard open or save dialog with the name-file filter and the default
// suffix "cow".
QString ChooseNameFile(NameFileDialog kind, QWidget* parent);

class NameEditorPage : public NotebookPage {
  Q_OBJECT

 public:
  explicit NameEditorPage(PageSwitch& form);

  // Tests script the dialogs' answers.
  void setFileChooser(NameFileChooser chooser) { chooser_ = std::move(chooser); }

  QTableWidget* cownamegrid;
  QPushButton* renamecowbutton;
  QPushButton* loadnamesbutton;
  QPushButton* savenamesbutton;
  QPushButton* menumenubutton;
  QLabel* newnamelabel;
  QLineEdit* newnamebox;
  QButtonGroup* statsgroup;
  QRadioButton* keepstatsbutton;
  QRadioButton* clearstatsbutton;
  QPushButton* renamedonebutton;

  // The grid refilled from the registry, browsing (not renaming).
  void Enter() override;

  void renamecowbuttonClick();
  void renamedonebuttonClick();
  void loadnamesbuttonClick();
  void savenamesbuttonClick();
  void menumenubuttonClick();

 private:
  // A cow renamed or a name file loaded since the page was entered.
  bool namesChanged_ = false;
  void FillGrid();
  void ShowRenaming(bool renaming);
  int SelectedCow() const;

  PageSwitch& form_;
  NameFileChooser chooser_ = ChooseNameFile;
};

}  // namespace pastura
