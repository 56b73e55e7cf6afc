// Draws every picture of the game and writes it into the repository given as
// the only argument, then writes a labelled review sheet to tools/out/.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "draw_kit.h"
#include "picture_io.h"
#include "pictures.h"

#ifdef PASTURA_EVENT_PICTURES
std::vector<NamedPicture> DrawEventPictures();
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  if (!pictures::LoadFonts()) {
    std::fprintf(stderr, "Liberation Sans is missing (install fonts-liberation2)\n");
    return 1;
  }

  std::vector<NamedPicture> all;
  auto add = [&all](std::vector<NamedPicture> more) {
    for (NamedPicture& picture : more) all.push_back(std::move(picture));
  };
  add(pictures::DrawRacePictures());
  add(pictures::DrawScenePictures());
  add(pictures::DrawShellPictures());
  add(pictures::DrawLandscapes());
  add(pictures::DrawTextures());
#ifdef PASTURA_EVENT_PICTURES
  add(DrawEventPictures());
#endif

  QStringList written;
  for (const NamedPicture& picture : all) {
    const QString error = pictures::SavePicture(root, picture);
    if (!error.isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
    written << picture.path;
  }
  // Event pictures already in data/ that this build did not draw still go on
  // the sheet, so that it always shows the whole set.
  for (const QString& name :
       QDir(root.filePath("data")).entryList({"*.jpg"}, QDir::Files, QDir::Name)) {
    if (!written.contains("data/" + name)) written << "data/" + name;
  }
  const QString error =
      pictures::WriteContactSheet(root, written, root.filePath("tools/out/contact_sheet.png"));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  std::printf("wrote %lld pictures and tools/out/contact_sheet.png\n",
              static_cast<long long>(all.size()));
  return 0;
}
