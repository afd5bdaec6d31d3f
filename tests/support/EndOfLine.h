#pragma once
// The shared end-of-line text as start-up sets it, for the life of the object.

#include <string>

#include "core/Globals.h"

namespace testsupport {

class EndOfLine {
 public:
  EndOfLine() : saved_(Utilities::eof_all) { Utilities::eof_all.assign(1, '\r'); }
  ~EndOfLine() { Utilities::eof_all = saved_; }
  EndOfLine(const EndOfLine&) = delete;
  EndOfLine& operator=(const EndOfLine&) = delete;

 private:
  std::string saved_;
};

}  // namespace testsupport
