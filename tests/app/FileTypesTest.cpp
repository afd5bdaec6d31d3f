/*
 * Checks the file type tables against the desktop files. The generic group must hold its two
 * types, and the application's group must hold its four, each with fixed names, extensions and
 * UTIs. The last test parses the shared MIME XML with QXmlStreamReader, collecting each type, glob
 * and comment in document order. It matches those against the application group's names. It then
 * reads the .desktop file's key=value lines and requires its MimeType list to be exactly the XML
 * types followed by text/plain.
 */
#include "app/FileTypes.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The desktop files live in the source tree; the build names the folder, since a compiler cache
// may write __FILE__ relative to the build.
fs::path dataDir() { return fs::path(VELLACOR_DATA_DIR); }

// The generic group holds exactly two types, in this order: text first, then the catch-all that is
// marked as imported.
TEST(FileTypes, TheGenericTypes) {
  FileTypes::initialize();
  // If a second call filled the list again it would hold four entries, so the size check below
  // catches a repeated fill.
  FileTypes::initialize();  // once per run, whoever asks again
  const auto& all = FileTypes::pAllFileTypes();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], FileTypes::Text());
  EXPECT_EQ(all[1], FileTypes::SpecialAny());
  EXPECT_EQ(FileTypes::Text()->Name, "text");
  EXPECT_EQ(FileTypes::Text()->MacCreator, "R*ch");
  EXPECT_EQ(FileTypes::Text()->Extensions, "");
  EXPECT_EQ(FileTypes::SpecialAny()->Name, "special/any");
  EXPECT_EQ(FileTypes::SpecialAny()->MacType, "????");
  EXPECT_TRUE(FileTypes::SpecialAny()->Imported);
}

// The application's group lists its three document types in a fixed order, followed by its own
// plain text type.
TEST(FileTypes, TheApplicationsOwnTypes) {
  VellFileTypeGroup::initialize();
  const auto& all = VellFileTypeGroup::pAllFileTypes();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], VellFileTypeGroup::VellacorSite());
  EXPECT_EQ(all[1], VellFileTypeGroup::VellacorLSq());
  EXPECT_EQ(all[2], VellFileTypeGroup::VellacorStep());
  EXPECT_EQ(all[3], VellFileTypeGroup::Text());
  EXPECT_EQ(all[0]->Name, "VEllacor Site File");
  EXPECT_EQ(all[1]->Name, "Vellacor LSQ file");
  EXPECT_EQ(all[2]->Name, "Vellacor Step File");
  EXPECT_EQ(all[0]->Extensions, "SAM");
  EXPECT_EQ(all[1]->Extensions, "LSQ");
  EXPECT_EQ(all[2]->Extensions, "STEP");
  // The first three are the application's own documents. None is imported, each conforms to
  // public.text, and each has a UTI of its own. The inner loop compares each UTI with those before
  // it, so all three pairs are checked.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(all[i]->Imported);
    EXPECT_EQ(all[i]->ConformsTo, "public.text");
    EXPECT_FALSE(all[i]->UTI.empty());
    EXPECT_NE(all[i]->UTI, "public.text");
    for (int j = 0; j < i; ++j) EXPECT_NE(all[i]->UTI, all[j]->UTI);
  }
  const FileType* text = VellFileTypeGroup::Text();
  // This is a different object from the generic group's text type, although both accessors are
  // named Text, and its name, UTI and extensions differ.
  EXPECT_NE(text, FileTypes::Text());
  EXPECT_EQ(text->Name, "text/plain");
  EXPECT_EQ(text->UTI, "public.text");
  EXPECT_TRUE(text->Imported);
  EXPECT_EQ(text->Extensions,
            ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt");
}

// The desktop's declarations name the same types, with globs that ignore letter case.
TEST(FileTypes, TheDesktopDeclaresThem) {
  // The XML is opened from the source tree through dataDir, not from a copy in the build folder.
  QFile xml(QString::fromStdString((dataDir() / "vellacor.xml").string()));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  QXmlStreamReader reader(&xml);
  QStringList types, globs, comments;
  while (!reader.atEnd()) {
    // Only start elements matter; end elements and the text between elements are skipped.
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    if (reader.name() == QLatin1String("mime-type"))
      types.append(reader.attributes().value("type").toString());
    if (reader.name() == QLatin1String("glob")) {
      globs.append(reader.attributes().value("pattern").toString());
      // An absent attribute also differs from "true", so only an explicit case-sensitive="true"
      // fails.
      EXPECT_NE(reader.attributes().value("case-sensitive"), QLatin1String("true"));
    }
    // readElementText consumes up to the comment's end element, so the loop resumes after it.
    if (reader.name() == QLatin1String("comment")) comments.append(reader.readElementText());
  }
  ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  // The glob order must follow the group's order: site, LSQ, step.
  EXPECT_EQ(globs, (QStringList{"*.sam", "*.lsq", "*.step"}));
  // The group is filled here too, so this test does not depend on running after the test above.
  VellFileTypeGroup::initialize();
  EXPECT_EQ(comments,
            (QStringList{QString::fromStdString(VellFileTypeGroup::VellacorSite()->Name),
                         QString::fromStdString(VellFileTypeGroup::VellacorLSq()->Name),
                         QString::fromStdString(VellFileTypeGroup::VellacorStep()->Name)}));

  // Key=value lines; ";" separates the entries of a list.
  QMap<QString, QString> entry;
  // The .desktop file is read as one string and split into lines below.
  const QString desktop =
      QString::fromStdString(testsupport::readFile(dataDir() / "vellacor.desktop"));
  // The group header must be the very first line; it has no '=' and so adds no entry.
  ASSERT_TRUE(desktop.startsWith("[Desktop Entry]\n"));
  for (const QString& line : desktop.split('\n', Qt::SkipEmptyParts)) {
    // indexOf finds the first '=', so a value may itself contain '='. For example, "Exec=vellacor
    // %F" gives the key "Exec" and the value "vellacor %F".
    qsizetype eq = line.indexOf('=');
    // eq is -1 for a line without '=' and 0 for a line starting with one; both are skipped.
    if (eq > 0) entry.insert(line.left(eq), line.mid(eq + 1));
  }
  EXPECT_EQ(entry.value("Type"), "Application");
  EXPECT_EQ(entry.value("Exec"), "vellacor %F");
  // The desktop entry also claims plain text, which the XML does not declare. Appending it makes
  // the expected list the three XML types followed by text/plain.
  types.append("text/plain");
  // SkipEmptyParts drops the empty piece after a trailing ';', so "a;b;" compares as two entries.
  EXPECT_EQ(entry.value("MimeType").split(';', Qt::SkipEmptyParts), types);
}

}  // namespace
