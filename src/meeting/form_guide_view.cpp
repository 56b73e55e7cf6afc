#include "meeting/form_guide_view.h"

#include <QStringList>
#include <QTableWidget>

#include "meeting/form_guide.h"
#include "platform/translation_qt.h"
#include "ui/grid_view.h"

namespace pastura {

namespace {

QString PlaceWord(int place) {
  switch (place) {
    case 1:
      return Tr("FormGuide", "won");
    case 2:
      return Tr("FormGuide", "second");
    case 3:
      return Tr("FormGuide", "third");
    case 4:
      return Tr("FormGuide", "fourth");
    case 5:
      return Tr("FormGuide", "fifth");
    case 6:
      return Tr("FormGuide", "sixth");
    case 7:
      return Tr("FormGuide", "seventh");
    case 8:
      return Tr("FormGuide", "eighth");
    case 9:
      return Tr("FormGuide", "ninth");
    default:
      return Tr("FormGuide", "last");
  }
}

}  // namespace

// The words are put together here, where the language is known, from the
// same places and counts as the rules' English FormWords, which they equal
// word for word in English.
QString FormTip(const TCowRecord& cow) {
  const std::vector<int> places = FormPlaces(cow);
  QString words;
  if (places.empty()) {
    words = Tr("FormGuide", "No recent races.");
  } else {
    QStringList list;
    for (int place : places) list << PlaceWord(place);
    words = places.size() == 1 ? Tr("FormGuide", "Last race: %1.").arg(list.front())
                               : Tr("FormGuide", "Last %1 races, newest first: %2.")
                                     .arg(places.size())
                                     .arg(list.join(QStringLiteral(", ")));
  }
  if (cow.races <= 0) return places.empty() ? Tr("FormGuide", "No races yet.") : words;
  const QString wins =
      (cow.firsts == 1 ? Tr("FormGuide", "%1 win") : Tr("FormGuide", "%1 wins")).arg(cow.firsts);
  const QString starts =
      (cow.races == 1 ? Tr("FormGuide", "%1 start") : Tr("FormGuide", "%1 starts")).arg(cow.races);
  return words + QLatin1Char(' ') + Tr("FormGuide", "%1 from %2.").arg(wins, starts);
}

void ShowFormTips(QTableWidget* grid) {
  const int columns = grid->columnCount();
  for (int lane = 1; lane <= kLanes && lane < grid->rowCount(); ++lane) {
    const int cow = game.lineup[lane];
    if (!Table<TCowRecord, kCows>::valid(cow)) continue;
    const QString words = FormTip(game.registry[cow]);
    for (int c = columns - 2; c < columns; ++c) SetCellTip(grid, lane, c, words);
  }
}

}  // namespace pastura
