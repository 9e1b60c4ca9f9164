// TForm1: the directory page, the directory picker, the two disk-space
// checks and the disk gauges.
#include "install_unpaker.h"

void TForm1::ShowDirectoryPage() {}
void TForm1::ShowDirectoryPicker() {}
void TForm1::CreatePickedDirectory() {}
void TForm1::StartDefaultInstall() {}
void TForm1::CheckSpaceForPickedDir() {}
void TForm1::CheckSpaceForDefaultDir() {}
void TForm1::ShowDiskGauges() {}
void TForm1::Button5Click() {}
void TForm1::Button6Click() {}
void TForm1::Button7Click() {}
void TForm1::Button8Click() {}
void TForm1::Button9Click() {}
void TForm1::Button10Click() {}
void TForm1::Button11Click() {}
void TForm1::Button14Click() {}
void TForm1::Button15Click() {}
void TForm1::DriveComboBox1Change() {}
