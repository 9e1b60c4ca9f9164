/*
 * Returns the manual text shown in the "Manuál" window. The returned pointer refers to a string
 * literal with static storage. It stays valid for the whole run, and callers must neither free it
 * nor write through it. Each call gives the same text, with nothing computed or read at run time.
 */
#include "SmallTexts.h"

// The manual shown in the "Manuál" window. The memo there does not wrap lines
// (it has a horizontal scroll bar), so the text is wrapped by hand to fit the
// window's width.
const char* ManualText() {
  // The raw string keeps every line break and leading space exactly as written. The indented
  // contents list, menu table and numbered steps therefore reach the memo unchanged, and no escape
  // sequences are needed. The text starts directly with its title line and ends with a newline
  // after the last advice item. Its accented letters are stored as bytes in the compiler's
  // execution character set, so the caller must decode the text in that same encoding. Any line
  // added here must keep the hand wrapping to the memo's width.
  return R"(BRAVIK TARVISK V. 1.3 - MANUÁL

Obsah
  1. Na čo program slúži
  2. Hlavné okno, ponuka a panel nástrojov
  3. Prvé spustenie: profil, účty a texty faktúr
  4. Vystavenie faktúry (predfaktúry, daňového dokladu)
  5. Zaevidovanie dokladu
  6. Tlač faktúry a príjmový doklad
  7. Zoznamy a vyhľadávanie vystavených faktúr
  8. Prijaté faktúry
  9. Adresár firiem
 10. Bankové účty a zoznam bánk
 11. Nastavenia
 12. Export faktúry pre email
 13. Zálohovanie, otvorenie a obnova zálohy, vymazanie databáz
 14. Kalkulačka a kalendár
 15. Dátové súbory a dobré rady


1. NA ČO PROGRAM SLÚŽI

Tarvisk je fakturačný program pre malých živnostníkov a firmy.
Vystavíte v ňom tri druhy dokladov: Predfaktúru, Faktúru a Daňový
doklad. Každý doklad má dodávateľa (Vás), odberateľa, platobné
a dodacie podmienky a najviac desať položiek. Program sám spočíta
sumy bez DPH, DPH a celkovú sumu so zaokrúhlením, doklad zaeviduje
pod jeho číslom, vytlačí ho, vystaví k nemu príjmový doklad a vie ho
uložiť ako HTML stránku na poslanie emailom.

Okrem vystavených dokladov vedie program evidenciu prijatých faktúr,
adresár obchodných partnerov, Vaše tri bankové účty a zoznam bánk
s ich kódmi. Údaje viete zálohovať do zvoleného adresára a zo zálohy
ich znovu načítať alebo obnoviť.

Všetky údaje sú v textových súboroch v adresári programu. Program
nepotrebuje databázový server ani sieť.


2. HLAVNÉ OKNO, PONUKA A PANEL NÁSTROJOV

Hlavné okno je malý pruh s ponukou a panelom nástrojov. Zatvorením
hlavného okna (alebo Faktúry - Koniec) sa program ukončí. Program nič
neukladá pri ukončení: každá akcia zapíše svoje údaje hneď, keď ju
dokončíte.

Ponuka:
  Faktúry        Vystaviť novú, Všetky vydané, Vyhľadať vydanú,
                 Prijať novú došlú, Všetky prijaté, Vyhľadať prijatú,
                 Export pre email, Vymazať databázy, Koniec
  Bankové účty   Prehľad účtov, Banky
  Adresár        Nový záznam, Zobraziť všetko, Vyhľadať firmu
  Zálohovanie    Vytvoriť zálohu, Otvoriť zálohu, Zatvoriť zálohu,
                 Obnoviť zo zálohy
  Nastavenia     Faktúry, Váš profil, Tlačové prostredie
  Servis         Manuál, Licencia

Tlačidlá panela nástrojov (zľava): Vystaviť faktúru, Všetky vystavené
faktúry, Nastavenia (Váš profil), Vložiť adresu do adresára, Celý
adresár. Šieste tlačidlo sa objaví, len keď máte otvorenú zálohu;
jeho stlačením zálohu zatvoríte. Keď podržíte myš nad tlačidlom,
zobrazí sa jeho popis.

Väčšina okien sa otvára ako modálne: kým ich nezatvoríte, hlavné
okno nereaguje. Okná Vyhľadať vydanú, Export pre email a Tlačové
prostredie môžu zostať otvorené popri hlavnom okne.


3. PRVÉ SPUSTENIE: PROFIL, ÚČTY A TEXTY FAKTÚR

Pred prvou faktúrou si nastavte:

a) Svoj profil (Nastavenia - Váš profil): meno firmy, ulicu, PSČ,
   mesto, IČO, DIČ a IČ DPH. Tlačidlom "Zapísať nastavenie" sa údaje
   uložia. Tieto údaje sa vložia ako dodávateľ do každej novej
   faktúry.
b) Bankové účty (Bankové účty - Prehľad účtov): najviac tri banky
   a čísla účtov. Uložíte ich tlačidlom "Pridaj účet". Pri faktúre
   si potom účet vyberiete jedným dvojklikom.
c) Texty faktúr (Nastavenia - Faktúry): text nad položkami faktúry,
   text pod súčtami, automatické číslovanie a druh dokladu, ktorý
   sa ponúkne pri novej faktúre.

Pri automatickom číslovaní program navrhne pre novú faktúru číslo
o jedna väčšie, než má naposledy zaevidovaný doklad. Funguje to,
keď je číslo celé číslo (napr. 2005001); číslo s lomkou alebo
písmenami program ponúkne nezmenené a upravíte ho ručne.
Pozor: za naposledy zaevidovaný sa považuje aj starší doklad, ktorý
ste opravili a znovu zaevidovali. Po takej oprave program navrhne
číslo o jedna väčšie než číslo opraveného dokladu, ktoré už môže
byť obsadené; navrhnuté číslo preto skontrolujte.


4. VYSTAVENIE FAKTÚRY

Faktúry - Vystaviť novú (alebo prvé tlačidlo panela) otvorí okno
"Vystavenie novej faktúry". Program doň vloží:
  - druh dokladu podľa nastavenia,
  - navrhnuté číslo (pri automatickom číslovaní),
  - dnešný dátum ako dátum vystavenia,
  - Váš profil ako dodávateľa,
  - konštantný symbol 0008 a formu úhrady Prevodný príkaz.

Postup:
  1. Skontrolujte druh dokladu a číslo. Tlačidlo vedľa čísla ukáže
     krátky zoznam už vystavených dokladov, aby ste číslo
     nezopakovali.
  2. Banku a účet dodávateľa vyberte tlačidlom pri bloku Dodávateľ
     (dvojklik na účet v okne Prehľad účtov).
  3. Odberateľa napíšte, alebo ho vyberte tlačidlom "Výber
     z adresára" (dvojklik na firmu). Nového odberateľa uložíte
     do adresára tlačidlom "Vložiť do adresára".
     Pozor: vo voľných políčkach ostávajú predvolené texty (napr.
     "Meno odberateľa", "Ulica"). Ak ich neprepíšete, zaevidujú
     a vytlačia sa tak, ako stoja.
  4. Vyplňte platobné podmienky: formu úhrady, dátum splatnosti,
     dátum zdaniteľného plnenia, konštantný symbol, číslo
     objednávky a dodacieho listu. Dátumy sú voľný text.
  5. Do tabuľky položiek napíšte na každý riadok kód, text, cenu
     za jednotku bez DPH, sadzbu DPH v percentách (napr. 19)
     a množstvo. Medzi políčkami sa pohybujete klávesom Tab.

Pravidlá pre položky:
  - Čísla píšte s desatinnou čiarkou (12,50). Bodka nie je
    dovolená: riadok s bodkou sa nezapočíta a program ohlási chybu.
  - Riadok sa započíta, len keď má vyplnenú cenu, sadzbu DPH
    aj množstvo. Riadok bez nich sa vytlačí len s kódom a textom.
  - Sadzba DPH 0 znamená položku bez DPH.
  - Záporná cena alebo množstvo je dovolené (dobropis, storno).
  - Kód má najviac 6 znakov, text sa uloží najviac so 45 znakmi.
    V hlavičke stĺpca Text vidíte počet znakov práve písaného textu
    a upozornenie "<Koniec riadku!>", keď sa text nezmestí do riadku.

Výpočet: sumy sa prepočítajú pri každom presune na iné políčko
tabuľky a tlačidlom prepočítania pod tabuľkou. Suma bez DPH a suma
s DPH sa orežú na celé halierové sumy, DPH sa zaokrúhli na desiatky
halierov a celková suma na celé koruny (suma končiaca na ,50 sa
nezaokrúhľuje). Pod súčtami sa ukáže veta o tom, o koľko a ktorým
smerom bola suma zaokrúhlená.
Keď dopíšete riadok, presuňte sa na iné políčko (alebo stlačte
tlačidlo prepočítania) skôr, než stlačíte "Zaeviduj..." alebo
"Tlačiť...": tieto tlačidlá kontrolujú sumu z posledného prepočtu
a pri nulovej sume ohlásia "Faktúrovaná suma je 0,- Sk...!".

Tlačidlo na vymazanie položiek vyprázdni celú tabuľku položiek.
Tlačidlo "Zatvoriť" zatvorí okno bez otázky: čo ste nezaevidovali,
sa stratí.


5. ZAEVIDOVANIE DOKLADU

Tlačidlo "Zaeviduj..." najprv skontroluje, či má doklad číslo
a či celková suma nie je nulová. Ak nie, ukáže sa okno "Chyba...!"
s vysvetlením. Keď je doklad v poriadku, program ešte overí, či
doklad rovnakého druhu s rovnakým číslom už nie je zaevidovaný,
a ak áno, upozorní Vás.

V okne "Zaevidovanie faktúry" vidíte číslo dokladu a sumu s DPH.
Ak doklad s týmto číslom už v evidencii je (aj iného druhu), okno
ukáže upozornenie, že údaje na faktúre (predfaktúre) budú prepísané.
  - "Zaevidovať" uloží doklad pod jeho číslom a zapamätá si toto
    číslo ako posledné vystavené. Potom sa ukáže potvrdenie
    "Faktúra (predfaktúra) bola zaevidovaná..."; zatvoríte ho
    tlačidlom "Ok".
  - "Zrušiť evidenciu" sa vráti do faktúry a nič neuloží.

Doklad je určený iba svojím číslom (na veľkosti písmen nezáleží).
Ak zaevidujete číslo, ktoré už v evidencii je, pôvodný doklad
s týmto číslom sa prepíše, aj keď bol iného druhu. Ak chcete
ponechať oba doklady, dajte novému iné číslo.

Opravu dokladu urobíte tak, že ho otvoríte zo zoznamu (kapitola 7),
zmeníte a stlačíte "Upraviť". Doklad sa prepíše na svojom mieste.
Ak v úprave zmeníte číslo, vznikne nový doklad a starý ostane.
Ak ste doklad otvorili zo zoznamu Všetky vydané, po zaevidovaní
sa zoznam zatvorí spolu s oknom faktúry; pri ďalšom otvorení
ukáže aj zmenený doklad.


6. TLAČ FAKTÚRY A PRÍJMOVÝ DOKLAD

"Tlačiť..." vo faktúre prepočíta sumy a otvorí náhľad faktúry na
stránke A4. Z náhľadu faktúru vytlačíte; zatvorením náhľadu sa
vrátite do faktúry. Doklad pred tlačou nemusí byť zaevidovaný.

Písmo tlače nastavíte v Nastavenia - Tlačové prostredie.

"Vyst. prij. dokladu" (pri faktúre a daňovom doklade) otvorí okno
na vystavenie príjmového pokladničného dokladu k faktúre. Doplňte
jeho údaje a tlačidlom "Vystaviť" otvorte náhľad dokladu na tlač.


7. ZOZNAMY A VYHĽADÁVANIE VYSTAVENÝCH FAKTÚR

Faktúry - Všetky vydané ukáže všetky zaevidované doklady v poradí,
v akom boli prvý raz zaevidované: druh (P - predfaktúra, F - faktúra,
D - daňový doklad), číslo, dátumy, odberateľa a sumy. Pod zoznamom
sú súčty faktúr (F + D) a predfaktúr (P).
  - Dvojklik na riadok alebo kláves Enter otvorí doklad na úpravu.
  - Tlačidlo Zmazať faktúru zmaže označený doklad po potvrdení.
  - Tlačidlo Tlačiť vytlačí zoznam.
  - Tlačidlo Pomoc pripomenie, ako doklad otvoriť.

Faktúry - Vyhľadať vydanú: napíšte časť mena odberateľa a stlačte
"Hľadať". Nájdené doklady sa ukážu v samostatnom okne; dvojklikom
otvoríte doklad na úpravu. Na veľkosti písmen pri hľadaní nezáleží,
na diakritike áno: "ďurčo" nájde aj "ĎURČO & SYN", ale "durco" nie.
Okno ukáže najviac 19 nájdených dokladov; ak ich je viac,
zadajte presnejší text.


8. PRIJATÉ FAKTÚRY

Faktúry - Prijať novú došlú zaeviduje faktúru alebo predfaktúru,
ktorú ste dostali od dodávateľa: Vaše poradové číslo, číslo faktúry
dodávateľa, druh, dodávateľa (aj výberom z adresára), sumu bez DPH,
DPH, spolu, dátum vystavenia, splatnosť, dátum zaplatenia
a poznámku. Povinné údaje sú poradové číslo, číslo faktúry,
dodávateľ, cena bez DPH, DPH a suma spolu; ak niektorý chýba,
program ohlási chybu a doklad neuloží. Keď opustíte políčko DPH
a cena bez DPH aj DPH sú vyplnené, program doplní sumu spolu ako
ich súčet; sumu spolu môžete aj prepísať.

Faktúry - Všetky prijaté ukáže všetky prijaté faktúry so súčtom za
faktúry a za predfaktúry. Dvojklikom otvoríte faktúru na úpravu
(napr. na doplnenie dátumu zaplatenia), tlačidlom Zmazať faktúru ju
po potvrdení zmažete a tlačidlom Tlačiť vytlačíte zoznam.

Faktúry - Vyhľadať prijatú nájde prijaté faktúry podľa časti mena
dodávateľa. Z výsledku nemožno tlačiť ani mazať; dvojklikom,
klávesom Enter alebo tlačidlom "Vybrať" otvoríte faktúru na úpravu.


9. ADRESÁR FIRIEM

Adresár - Nový záznam otvorí okno "Adresár firiem" na zápis firmy:
meno, adresa, mesto, PSČ, IČO, DIČ, IČ DPH, banka, účet, telefón,
mobil, email, www a kontaktná osoba. Meno firmy je povinné.
"Zaevidovať" firmu uloží.

Firma je určená svojím menom (na veľkosti písmen nezáleží). Ak
uložíte firmu s menom, ktoré už v adresári je, jej údaje sa
prepíšu. Ak meno zmeníte, vznikne nová firma a pôvodná ostane.
Firmy sa z adresára nemažú.

Adresár - Zobraziť všetko ukáže všetky firmy; dvojklikom otvoríte
firmu na úpravu a z okna viete adresár vytlačiť.
Adresár - Vyhľadať firmu nájde firmy, ktorých meno obsahuje
zadaný text.

Vo faktúre a v prijatej faktúre vyberiete firmu z adresára
tlačidlom výberu a dvojklikom na firmu.


10. BANKOVÉ ÚČTY A ZOZNAM BÁNK

Bankové účty - Prehľad účtov: tri banky a čísla Vašich účtov.
Po zmene stlačte "Pridaj účet"; program ohlási "Účty boli
nastavené...". Neuložené zmeny sa pri prekreslení okna vrátia na
uložené hodnoty.

Bankové účty - Banky: zoznam bánk s ich znakovým kódom, kódom banky,
SWIFT a BIC kódom (podľa zoznamu NBS k 28.6.2004).


11. NASTAVENIA

Nastavenia - Váš profil: údaje Vašej firmy (kapitola 3).

Nastavenia - Faktúry: text nad položkami (najviac 80 znakov), text
pod súčtami (najviac 90 znakov), zapnutie automatického číslovania
a druh dokladu, ktorý sa ponúkne pri novej faktúre (predfaktúra,
faktúra alebo daňový doklad). Uložíte ich tlačidlom "Nastav".

Nastavenia - Tlačové prostredie: písmo, ktorým sa tlačia faktúry
a zoznamy. Vybrané písmo sa zapamätá. Po otvorení alebo zatvorení
zálohy sa písmo vráti na predvolené ("Default nastavnie").

Nastavenia sa zapisujú hneď a platia bez reštartu programu.


12. EXPORT FAKTÚRY PRE EMAIL

Faktúry - Export pre email ukáže zoznam vystavených dokladov.
Označte doklad, stlačte "Exportovať" a v okne na uloženie zvoľte
meno súboru. Doklad sa uloží ako HTML stránka (súbor .htm), ktorú
priložíte k emailu alebo otvoríte v prehliadači. Stránka obsahuje
celý doklad vrátane textov faktúr, ktoré platia v čase exportu.
Existujúci súbor s rovnakým menom sa prepíše bez otázky.


13. ZÁLOHOVANIE, OTVORENIE A OBNOVA ZÁLOHY, VYMAZANIE DATABÁZ

Zálohujte pravidelne, najmä pred obnovou zo zálohy a pred
vymazaním databáz.

Vytvorenie zálohy (Zálohovanie - Vytvoriť zálohu):
  1. V zozname adresárov vyberte disk a otvorte adresár zálohy
     dvojklikom (jedno kliknutie adresár len označí; záloha sa
     uloží do otvoreného adresára). Nový podadresár vytvoríte tak,
     že napíšete jeho meno a stlačíte "Vytvoriť podadresár  a
     nastaviť"; nový podadresár sa hneď otvorí.
  2. Doplňte komentár (program navrhne "Záloha zo dňa" a dátum).
  3. Stlačte "Vytvoriť zálohu". Do adresára sa skopíruje všetkých
     šesť dátových súborov a súbor zaldat.dat s komentárom.

Otvorenie zálohy (Zálohovanie - Otvoriť zálohu): otvorte adresár
so zálohou dvojklikom a stlačte "Otvoriť zálohu". Program potom pracuje so
súbormi zálohy namiesto aktuálnych údajov: zoznamy ukazujú údaje
zálohy a všetko, čo uložíte, sa uloží do zálohy. Kým je záloha
otvorená, na panele nástrojov je šieste tlačidlo. Zálohu zatvoríte
ním alebo cez Zálohovanie - Zatvoriť zálohu; program sa vráti
k aktuálnym údajom.

Obnova zo zálohy (Zálohovanie - Obnoviť zo zálohy): otvorte
adresár so zálohou dvojklikom, stlačte "Obnoviť" a potvrďte.
Súbory zálohy prepíšu aktuálne údaje; pôvodné údaje sa nenávratne
stratia. Ak je práve otvorená iná záloha, prepíšu sa súbory tejto
otvorenej zálohy.

Program prijme len úplnú zálohu: adresár musí obsahovať všetkých
šesť dátových súborov aj súbor zaldat.dat.

Vymazanie databáz (Faktúry - Vymazať databázy) vyprázdni evidenciu
vystavených aj prijatých faktúr v adresári programu (nie v otvorenej
zálohe). Adresár, profil, účty a nastavenia ostanú. Túto operáciu
nie je možné vrátiť - urobte si predtým zálohu.


14. KALKULAČKA A KALENDÁR

V okne faktúry sú tlačidlá Kalkulačka a Kalendár.

Tlačidlo Kalkulačka spustí kalkulačku systému Windows (calc.exe
v adresári Windows), ak ju nájde; inak otvorí malé okno
"Kalkulačka". To má políčko s tlačidlom, ktoré rozbalí kalkulačku:
číslice, desatinná čiarka, +, −, ×, ÷, = a C (vymazanie). Výsledok
po "=" sa zapíše do políčka a ostane tam aj po zatvorení okna.
Kalkulačku rozbalíte aj klávesom F4 alebo Alt+šípka dole
a ovládate ju klávesnicou: číslice, čiarka (aj bodka), + - * /,
Enter alebo = vypočíta výsledok, Delete, Backspace alebo C vymaže,
Esc ju zatvorí bez zmeny políčka. Delenie nulou ukáže "Chyba".

Kalendár slúži na pozretie dátumu. Otvorí sa na januári 2005;
na iný mesiac prejdete šípkami v jeho hlavičke. Dátum do faktúry
napíšte sami. Kalkulačka ani kalendár do faktúry nič nezapíšu.


15. DÁTOVÉ SÚBORY A DOBRÉ RADY

Údaje sú v adresári programu:
  vydane_fakt.cbi   vystavené doklady
  prijate_fakt.cbi  prijaté faktúry
  adresar.cbi       adresár firiem
  ucty.cbi          Vaše bankové účty
  nastav.cbi        Váš profil a písmo tlače
  nastav_sys.cbi    texty faktúr, číslovanie, posledné číslo dokladu

Súbory sú textové (kódovanie Windows-1250). Needitujte ich ručne,
kým je program spustený, a pred ručnou úpravou si ich zálohujte.

Dobré rady:
  - Sumy píšte vždy s desatinnou čiarkou.
  - Pred tlačou skontrolujte, či ste prepísali všetky predvolené
    texty odberateľa.
  - Zálohu ukladajte na iný disk alebo kľúč, nie do adresára
    programu.
  - Ak sa pri niektorej akcii objaví chybové hlásenie, akcia sa
    nedokončila; program beží ďalej a údaje z predchádzajúcich
    akcií ostávajú uložené.
)";
}
