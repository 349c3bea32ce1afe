// The Italian texts of the season page (UTF-8, as the page is), kept together.
#pragma once

#include <string_view>

namespace seasonReportText {

constexpr std::string_view pageHeading = "Il resoconto della stagione";

constexpr std::string_view seasonTitle = "La stagione";
// The notes that name the player figures' matchdays are made of a start, the matchdays (playerSpan:
// "dalla 1 alla 30" and the words for the program's own count, or "dalla 1 alla 38" and
// notProgramsSpan) and an end.
constexpr std::string_view notProgramsSpan = " (il programma conta solo dalla 1 alla 30)";

constexpr std::string_view seasonNoteStart =
    "Partite, risultati, medie e goal della squadra contano tutte le giornate, dalla 1 alla 40; "
    "il giocatore migliore e il più presente contano le giornate ";
constexpr std::string_view seasonNoteProgram = ", come nel programma";
constexpr std::string_view seasonNoteEnd = ".";
constexpr std::string_view played = "Partite giocate";
constexpr std::string_view won = "Vinte";
constexpr std::string_view drawn = "Pareggiate";
constexpr std::string_view lost = "Perse";
constexpr std::string_view pointsAverage = "Media per partita";
constexpr std::string_view pointsAverageUnit = "punti";
constexpr std::string_view englishAverage = "Media inglese";
constexpr std::string_view goalsFor = "Goal fatti";
constexpr std::string_view goalsAgainst = "Goal subiti";
constexpr std::string_view bestPlayer = "Giocatore migliore";
constexpr std::string_view mostPresent = "Giocatore più presente";
constexpr std::string_view nobody = "nessuno";

constexpr std::string_view trendTitle = "L'andamento della squadra";
constexpr std::string_view trendNote =
    "Punti fatti e subiti in ogni giornata giocata, dalla 1 alla 40. Le linee tratteggiate sono le "
    "soglie dei goal: 66 punti fanno un goal, ogni 6 punti in più un altro.";
constexpr std::string_view pointsFor = "Punti fatti";
constexpr std::string_view pointsAgainst = "Punti subiti";
constexpr std::string_view noMatchday = "Nessuna giornata giocata.";
constexpr std::string_view resultNames[] = {"vinta", "pareggiata", "persa"};
constexpr std::string_view matchdayAxis = "Giornata";

constexpr std::string_view scorersTitle = "La classifica dei marcatori";
constexpr std::string_view scorersNoteStart =
    "Goal segnati (3 punti di bonus per goal) e goal subiti dai portieri (1 punto di malus per goal), "
    "giornate ";
constexpr std::string_view scorersNoteProgram = ", come nella classifica del programma";
constexpr std::string_view scorersNoteEnd = ".";
constexpr std::string_view scorersChart = "Goal segnati";
constexpr std::string_view keepersChart = "Goal subiti dai portieri";
constexpr std::string_view noScorer = "Nessun goal segnato.";
constexpr std::string_view noKeeper = "Nessun portiere ha giocato.";
constexpr std::string_view firstOf = "I primi ";
constexpr std::string_view ofTotal = " di ";

constexpr std::string_view squadTitle = "La rosa";
constexpr std::string_view squadNoteStart = "Presenze, medie, goal e voti contano le giornate ";
constexpr std::string_view squadNoteEnd =
    ". Le medie sono in punti (il programma, sullo schermo, le mostra in decimi: 62.50 è una media di "
    "6,25); il grafico mostra voto + bonus - malus di ogni giornata. Fuori quota è il giocatore (di "
    "solito un extracomunitario) di cui una formazione può schierarne pochi: la formazione ideale del "
    "programma ne prende al più tre.";
constexpr std::string_view squadHeadings[] = {"N°",          "Nome", "Ruolo", "Presenze", "Media completa",
                                              "Media netta", "Goal", "Voti"};

// A squad too large to list in full.
constexpr std::string_view summaryCount = "La rosa conta ";
constexpr std::string_view summaryNote =
    " giocatori, troppi per una pagina: qui sono elencati i migliori per media completa e i più presenti, "
    "gli altri sono solo contati. L'elenco completo si ottiene con vividav-league report --full.";
constexpr std::string_view bestHeading = "Le medie più alte";
constexpr std::string_view presentHeading = "I più presenti";
constexpr std::string_view othersCount = "Altri giocatori, non elencati: ";

constexpr std::string_view analysisTitle = "Le analisi";
constexpr std::string_view analysisNoteStart =
    "Panchina e risultati contano le giornate dalla 1 alla 40, le medie per ruolo ";
constexpr std::string_view analysisNoteEnd = ". Punti = voto + bonus - malus.";
constexpr std::string_view benchHeading = "Punti lasciati in panchina";
constexpr std::string_view benchExplanation =
    "Per ogni giornata giocata: i punti dei giocatori schierati contro il miglior undici del modulo "
    "giocato, scelto tra tutti i giocatori della rosa con un voto (al più tre fuori quota).";
constexpr std::string_view benchColumns[] = {"Giornata",  "Avversario", "Modulo",
                                             "Schierati", "Migliori",   "Differenza"};
constexpr std::string_view benchTotal = "Totale";
constexpr std::string_view unknownFormation = "modulo non standard";
constexpr std::string_view opponentsHeading = "Contro ogni avversario";
constexpr std::string_view opponentsColumns[] = {"Avversario", "V", "N", "P",  "GF", "GS",
                                                 "V",          "N", "P", "GF", "GS"};
constexpr std::string_view formHeading = "La forma delle ultime cinque giornate";
constexpr std::string_view home = "in casa", away = "fuori";
constexpr std::string_view capped = "fuori quota";
constexpr std::string_view marksChart = "Voto + bonus - malus di ogni giornata, da 3 a 12 punti";
constexpr std::string_view rolesHeading = "Medie per ruolo";
constexpr std::string_view rolesColumns[] = {"Ruolo",       "Giocatori", "Presenze",   "Media completa",
                                             "Media netta", "Goal",      "Goal subiti"};
constexpr std::string_view roleNames[] = {"Portieri", "Difensori", "Centrocampisti", "Attaccanti"};
constexpr std::string_view resultLetters[] = {"V", "N", "P"};

}  // namespace seasonReportText
