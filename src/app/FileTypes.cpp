/*
 * Keeps two registries, one per namespace, each a Group that owns its FileType objects and lists
 * pointers to them in the order they were added. The accessors index that order, so the order of
 * the add() calls in each initialize() fixes which type each accessor returns.
 */
#include "app/FileTypes.h"

#include <memory>

namespace {

struct Group {
  // unique_ptr keeps each FileType at a fixed address, so the pointers in all stay valid as types
  // grows.
  std::vector<std::unique_ptr<FileType>> types;
  std::vector<const FileType*> all;

  const FileType* add(FileType type) {
    types.push_back(std::make_unique<FileType>(std::move(type)));
    all.push_back(types.back().get());
    return all.back();
  }
  // Gives nullptr past the end, which is how the accessors return nullptr before initialize() has
  // run.
  const FileType* at(size_t i) const { return i < all.size() ? all[i] : nullptr; }
};

Group& generic() {
  static Group group;
  return group;
}

Group& own() {
  static Group group;
  return group;
}

}  // namespace

namespace FileTypes {

void initialize() {
  Group& g = generic();
  // A second call finds the group filled and adds nothing.
  if (!g.all.empty()) return;
  g.add({"text", "", "TEXT", "R*ch", "", true, "", ""});
  g.add({"special/any", "", "????", "????", "", true, "", ""});
}

const FileType* Text() {
  return generic().at(0);
}
const FileType* SpecialAny() {
  return generic().at(1);
}
const std::vector<const FileType*>& pAllFileTypes() {
  return generic().all;
}

}  // namespace FileTypes

namespace VellFileTypeGroup {

void initialize() {
  Group& g = own();
  if (!g.all.empty()) return;
  // Indices 0 to 3 here are what VellacorSite(), VellacorLSq(), VellacorStep() and Text() return.
  g.add({"VEllacor Site File", "SAM", "", "", "", false, "public.text", "org.vellacor.site"});
  g.add({"Vellacor LSQ file", "LSQ", "", "", "", false, "public.text", "org.vellacor.lsq"});
  g.add({"Vellacor Step File", "STEP", "", "", "", false, "public.text", "org.vellacor.step"});
  g.add({"text/plain",
         ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt",
         "TEXT", "", "", true, "public.data, public.content", "public.text"});
}

const FileType* VellacorSite() {
  return own().at(0);
}
const FileType* VellacorLSq() {
  return own().at(1);
}
const FileType* VellacorStep() {
  return own().at(2);
}
const FileType* Text() {
  return own().at(3);
}
const std::vector<const FileType*>& pAllFileTypes() {
  return own().all;
}

}  // namespace VellFileTypeGroup
