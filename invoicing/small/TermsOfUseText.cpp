/*
 * Supplies the licence window's terms of use as one fixed text, returned by TermsOfUseText for the
 * window to load into its memo.
 */
#include "SmallTexts.h"

// Returns a pointer to a string literal, which lives for the whole run; callers only read it and
// must not free it.
const char* TermsOfUseText() {
  // A raw string literal, so the quotes and line breaks inside need no escaping. The text starts
  // directly after the opening delimiter and ends with a newline before the closing one. Its bytes
  // are those of the source file, so it reaches the caller's QString::fromUtf8 as UTF-8 only while
  // this file stays saved as UTF-8 and the compiler keeps a UTF-8 execution character set.
  return R"(LICENČNÉ PODMIENKY PROGRAMU BRAVIK TARVISK V. 1.3

1. Predmet licencie
Program Bravik Tarvisk V. 1.3 (ďalej "program") je fakturačný program pre malých podnikateľov. Inštaláciou alebo používaním programu vyjadrujete súhlas s týmito podmienkami. Ak s nimi nesúhlasíte, program nepoužívajte a odstráňte ho zo svojho počítača.

2. Rozsah použitia
Program smiete nainštalovať a používať na vedenie vlastnej evidencie faktúr na ľubovoľnom počte počítačov, ktoré používate Vy alebo Vaša firma. Smiete si urobiť záložné kópie programu aj svojich údajov.

3. Obmedzenia
Program nesmiete predávať, prenajímať ani šíriť v upravenej podobe. Nesmiete z neho odstrániť označenie autora a tieto podmienky. Šírenie nezmeneného inštalačného balíka bezplatne je dovolené.

4. Vaše údaje
Všetky údaje, ktoré do programu zapíšete (doklady, adresár, účty, nastavenia), patria Vám a ukladajú sa len do súborov vo Vašom počítači. Program neposiela žiadne údaje cez internet. Za správnosť vystavených dokladov, za ich súlad s právnymi predpismi (najmä o DPH a účtovníctve) a za pravidelné zálohovanie údajov zodpovedáte Vy.

5. Bez záruky
Program sa poskytuje tak, ako je, bez akejkoľvek záruky. Autor nezaručuje, že program bude bez chýb, že bude vyhovovať Vašim potrebám ani že výpočty zodpovedajú predpisom platným v čase jeho použitia. Pred odoslaním dokladu si jeho údaje a sumy skontrolujte.

6. Obmedzenie zodpovednosti
Autor nezodpovedá za žiadnu škodu, ktorá vznikne používaním programu alebo nemožnosťou ho používať, najmä za stratu údajov, ušlý zisk alebo sankcie úradov, a to ani vtedy, ak bol na možnosť takej škody upozornený.

7. Ukončenie
Licencia zaniká, ak porušíte tieto podmienky. Po jej zániku musíte program prestať používať. Vaše údaje Vám ostávajú.

8. Záverečné ustanovenia
Tieto podmienky sa riadia právnym poriadkom Slovenskej republiky. Ak by niektoré ustanovenie bolo neplatné, ostatné ustanovenia platia ďalej.
)";
}
