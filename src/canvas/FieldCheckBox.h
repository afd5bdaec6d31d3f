#pragma once
// A check box that stands for one field of the specimen export; the export dialog reads the
// fieldName of every box that is ticked.

#include <QCheckBox>
#include <QString>

class FieldCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  using QCheckBox::QCheckBox;

  QString fieldName;  // "geoDec", "stratLevel", "numSteps", ...
};
