// The defaults of the rulebook written out with a word on each key.
#include "tool/lega/default_rulebook.h"

namespace lega {

const std::string_view defaultRulebookText =
    R"(# The league's rulebook: what each published event is worth and how a team's points are made.
[stagione]
squadra = ""                  # the team's name, for the season page's title
titolo = ""                   # the league or season
giornate_giocatore = 30       # matchdays counted in the player figures of the page and the analyses

[bonus]                       # points per event, keyed by the published column's heading
Gf = 3.0                      # goal (from open play)
Rf = 3.0                      # penalty scored
Gs = -1.0                     # goal conceded (goalkeepers)
Rp = 3.0                      # penalty saved
Rs = -3.0                     # penalty missed
Au = -2.0                     # own goal
Amm = -0.5                    # yellow card
Esp = -1.0                    # red card
Ass = 1.0                     # assist

[senza_voto]                  # a player published without a mark (s.v., 6*, -, empty)
con_evento = 6.0              # with any event: this mark, and the events count
espulso = 4.0                 # with a red card: this mark, and the events count

[sostituzioni]
massimo = 3                   # replacements from the bench
stesso_ruolo = true

[fattore_campo]
casa = 0.0                    # points added to the team's total when it plays at home

# [modificatore_difesa]       # no modifier unless the section is given
# difensori = 4
# fasce = [[6.0, 1.0], [6.5, 3.0], [7.0, 6.0]]

[nomi]                        # published name = squad name, where the names do not meet by themselves
)";

}  // namespace lega
