#pragma once
// The number field in which the bedding dialog and the orientation editor take an angle.

class EditNumberField;
class QFont;
class QString;
class QWidget;

// A field 80 pixels wide in the dialog's font, under the name its dialog finds it by.
EditNumberField* newOrientationField(QWidget* parent, const QString& name, const QFont& font);
