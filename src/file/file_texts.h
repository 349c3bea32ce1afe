// The texts the league file shows the user: its messages and its two questions, in code page 437.
#pragma once

#include <string>

#include "text/cp437.h"

namespace file {

namespace texts {

inline std::string cannotOpen() {
    return "Impossibile aprire il file"_cp;
}
inline std::string loadError() {
    return "Errore nel caricamento del file "_cp;
}
inline std::string saveError() {
    return "Errore nel salvataggio del file"_cp;
}
inline std::string differentVersionQuestion() {
    return "Il file selezionato è una versione diversa; salvarlo egualmente? "_cp;
}
inline std::string changedOnDiskQuestion() {
    return "Il file è stato modificato da un altro programma; sovrascriverlo? "_cp;
}
// The old version as the user reads it, each number with its sign position: "( 1. 3)" for 259.
inline std::string oldVersionQuestion(const std::string& majorText, const std::string& minorText) {
    return "Il file selezionato è una vecchia versione; ("_cp + majorText + "." + minorText +
           ") convertirlo? "_cp;
}

}  // namespace texts

}  // namespace file
