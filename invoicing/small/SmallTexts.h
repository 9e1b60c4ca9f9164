// The fixed texts delivered with the small windows: the terms of use shown
// by "Licencia" and the manual shown by "Manuál". UTF-8, CR-free ("\n" line
// ends); the windows put them into their memos when they are created.
#pragma once

const char* TermsOfUseText();
const char* ManualText();
