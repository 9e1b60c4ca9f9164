// TForm1: the language choice, the texts of the three languages and the
// first pages (language list, question, licence).
#include "install_unpaker.h"

void TForm1::ResetWizard() {}
void TForm1::ReadLanguages() {}
void TForm1::ApplyChosenLanguage() {}
void TForm1::SetSlovakTexts() {}
void TForm1::SetCzechTexts() {}
void TForm1::SetEnglishTexts() {}
void TForm1::Button16Click() {}
void TForm1::ListBox1KeyPress(int) {}
void TForm1::Button3Click() {}
void TForm1::Button4Click() {}
void TForm1::Button12Click() {}
void TForm1::Button13Click() {}
void TForm1::Button2Click() {}
void TForm1::Panel12Click() {}
void TForm1::BitBtn1Click() {}
