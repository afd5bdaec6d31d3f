#pragma once
// The document file types, registered once at start-up: two generic types ("text" and
// "special/any", the filter of File > Open, which offers every file) and the application's
// own list: site, fit and step files, which it declares, and plain text, which it opens.
// The desktop learns of them from the .desktop entry and the shared-mime-info package in
// data/, which name the same types.

#include <string>
#include <vector>

struct FileType {
  std::string Name;
  std::string Extensions;  // separated by semicolons
  std::string MacType;
  std::string MacCreator;
  std::string MimeType;
  bool Imported = false;  // defined elsewhere and only opened here
  std::string ConformsTo;
  std::string UTI;
};

namespace FileTypes {
// Creates the two generic types, once per run.
void initialize();
// Each is nullptr before initialize().
const FileType* Text();
const FileType* SpecialAny();
const std::vector<const FileType*>& pAllFileTypes();
}  // namespace FileTypes

namespace VellFileTypeGroup {
// Creates the application's four types, once per run.
void initialize();
const FileType* VellacorSite();
const FileType* VellacorLSq();
const FileType* VellacorStep();
const FileType* Text();
const std::vector<const FileType*>& pAllFileTypes();
}  // namespace VellFileTypeGroup
