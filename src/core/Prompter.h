#pragma once
// The port through which core code asks the user something, handed to it by its caller. The
// Qt side implements it with message boxes and the shared alert dialog; tests replace it with
// a scripted fake.
//
// The texts of messages and questions are UTF-8, as file names and the system's error texts
// come; file text (Latin-1 bytes) goes into them through ScreenText::fromFileText. The bedding
// question takes the specimen's name as file text and the file's path as the system spells it.

#include <string>

class Prompter {
 public:
  enum class Answer { OK, Cancel, No };

  // What the bedding question returns: the texts of the strike and dip fields as typed and
  // whether the user accepted them. An answer that the user chose to keep has already been
  // recorded beside the multi-specimen data file by the question itself.
  struct Bedding {
    bool ok = false;
    std::string strike;
    std::string dip;
  };

  virtual ~Prompter() = default;

  // A modal message box with the text and an OK button.
  virtual void message(const std::string& text) = 0;
  virtual void beep() = 0;
  // A question with the default button okCaption, the cancel button cancelCaption and, when
  // noCaption is not empty, a third button; returns which ended it.
  virtual Answer ask(const std::string& text, const std::string& okCaption,
                     const std::string& cancelCaption, const std::string& noCaption) = 0;
  // The "Strike and Dip" question for one specimen of a multi-specimen file.
  virtual Bedding askBedding(const std::string& specimenName, const std::string& sourceFile) = 0;
};

// A prompter that shows nothing: it answers Cancel and declines every bedding question. What
// the Qt side hands out before the desktop's prompter is installed.
class SilentPrompter : public Prompter {
 public:
  void message(const std::string&) override {}
  void beep() override {}
  Answer ask(const std::string&, const std::string&, const std::string&,
             const std::string&) override {
    return Answer::Cancel;
  }
  Bedding askBedding(const std::string&, const std::string&) override { return {}; }
};
