// The page's own words in the game's two languages: what its screens say (the game's captions
// come from the game itself), and the names of the achievements by service entry.

export type Language = 'ITA' | 'ENG';

// The `lang` of the page for each language.
export const PAGE_LANG: Record<Language, string> = { ITA: 'it', ENG: 'en' };

const WORDS = {
  close: ['Chiudi', 'Close'],
  achievements: ['Obiettivi', 'Achievements'],
  leaderboard: ['Giorni per cambiare', 'Days to change'],
  sharedBoard: ['La classifica di tutti', "Everyone's board"],
  myPlace: ['Il tuo posto', 'Your place'],
  serviceNone: [
    'Nessun servizio di gioco condiviso: la classifica è solo di questo dispositivo.',
    "No shared game service: the leaderboard is this device's alone.",
  ],
  serviceOffline: [
    'Il servizio di gioco non risponde: si gioca in locale, e quanto resta da inviare partirà quando torna.',
    'The game service does not answer: the game plays locally, and what waits to be sent goes when it is back.',
  ],
  sentChecking: ['Ultima partita: in verifica.', 'Last game: being checked.'],
  sentRanked: ['Ultima partita verificata e in classifica:', 'Last game checked and ranked:'],
  sentRefused: ['Ultima partita rifiutata:', 'Last game refused:'],
  chosenLikeYou: ['scelsero come te', 'chose as you did'],
  dailyChallenge: ['Sfida del giorno', 'Daily challenge'],
  dailyReady: [
    'Sfida del giorno pronta: premi NUOVA per giocarla, con lo stesso inizio di tutti oggi.',
    "Today's challenge is ready: press NEW to play it, from the same start as everyone today.",
  ],
  dailyUnreachable: [
    'La sfida del giorno viene dal servizio di gioco, che ora non risponde.',
    'The daily challenge comes from the game service, which does not answer now.',
  ],
  video: ['Video', 'Video'],
  playAgain: ['Gioca ancora', 'Play again'],
  broken: [
    'Qualcosa si è rotto e il gioco non può continuare. I progressi salvati sono al sicuro.',
    'Something broke and the game cannot go on. Your saved progress is safe.',
  ],
  reload: ['Ricarica', 'Reload'],
  saveFailed: ['I progressi non si possono salvare:', 'Progress cannot be saved:'],
  full: [
    'lo spazio del browser è pieno. Riprovo tra poco.',
    "the browser's storage is full. Trying again shortly.",
  ],
  blocked: [
    'il browser non lascia conservare dati a questa pagina. Il gioco continua.',
    'the browser does not let this page keep data. The game goes on.',
  ],
  refused: [
    'il browser ha rifiutato. Riprovo tra poco.',
    'the browser refused. Trying again shortly.',
  ],
  previousSave: [
    "L'ultimo salvataggio non si legge: si continua da quello precedente.",
    'The latest save could not be read: Continue picks up from the one before it.',
  ],
  unreadableSave: [
    'Il salvataggio non si legge. Resta conservato a parte: una nuova partita non lo cancella.',
    'The saved game could not be read. It is kept aside: a new game does not erase it.',
  ],
  droppedSave: [
    'Il salvataggio non si legge ed è più grande di ogni salvataggio del gioco (2,5 MB): è stato scartato.',
    'The saved game could not be read and is larger than any save of the game (2.5 MB): it was discarded.',
  ],
  fragileSave: [
    'Questo browser conserva i progressi solo alla buona: possono andare persi se il browser viene chiuso.',
    'This browser keeps progress only loosely: it may be lost if the browser is closed.',
  ],
  laterSave: [
    'Il salvataggio viene da una versione più nuova del gioco: ricarica la pagina per aggiornarla. Fino ad allora non si salva nulla.',
    'The saved game comes from a newer version of the game: reload the page to update it. Until then nothing is saved.',
  ],
  elsewhere: ["La partita è aperta in un'altra scheda.", 'The game is open in another tab.'],
  playHere: ['Gioca qui', 'Play here'],
  lost: [
    "La partita ora è aperta in un'altra scheda: questa non salva più. Ricaricala per giocare qui.",
    'The game is now open in another tab: this one no longer saves. Reload it to play here.',
  ],
  exportSave: ['Esporta salvataggio', 'Export save'],
  importSave: ['Importa salvataggio', 'Import save'],
  exported: ['Salvataggio esportato in un file.', 'Save exported to a file.'],
  nothingToExport: ["Non c'è ancora una partita da esportare.", 'There is no game to export yet.'],
  imported: [
    'Salvataggio importato: premi Continua per riprendere la partita.',
    'Save imported: press Continue to pick the game up.',
  ],
  importOver: [
    'Importare questo salvataggio sostituisce la partita salvata:',
    'Importing this save replaces the saved game:',
  ],
  yesImport: ['Sì, importa', 'Yes, import'],
  exportFirst: ['Esportala prima in un file', 'Export it to a file first'],
  importForeign: [
    'Questo file non è un salvataggio di Risveglio.',
    'This file is not a Risveglio save.',
  ],
  importLater: [
    'Questo salvataggio viene da una versione più nuova del gioco: ricarica la pagina per aggiornarla, poi riprova.',
    'This save comes from a newer version of the game: reload the page to update it, then try again.',
  ],
  // The language the player switches to (always the other one) could not be downloaded.
  noLanguage: [
    "L'inglese non si è potuto scaricare: controlla la connessione e riprova.",
    'Italian could not be downloaded: check the connection and try again.',
  ],
  saveRecovered: ['I progressi sono di nuovo salvati.', 'Progress is being saved again.'],
  // Names of the icon buttons and of the screen's parts, for screen readers.
  language: ['Lingua: English', 'Language: Italiano'],
  music: ['Musica', 'Music'],
  pause: ['Pausa', 'Pause'],
  paused: ['IN PAUSA', 'PAUSED'],
  decisions: ['Decisioni', 'Decisions'],
  character: ['Personaggio', 'Character'],
  menu: ['Menu', 'Menu'],
  guide: ['Guida', 'Guide'],
  ambition: ['Ambizione', 'Ambition'],
  influencer: ['Influencer', 'Influencer'],
  politician: ['Politico', 'Politician'],
  mainMenu: ['Menu principale', 'Main menu'],
  quit: ['Esci', 'Quit'],
  speed: ['Velocità', 'Speed'],
  videoMoney: ['Video: denaro', 'Video: money'],
  videoFollowers: ['Video: followers', 'Video: followers'],
  videoSponsor: ['Video: sponsor', 'Video: sponsor'],
  man: ['Uomo', 'Man'],
  woman: ['Donna', 'Woman'],
  difficulty: ['Difficoltà', 'Difficulty'],
  topBar: ['Stato del pianeta', 'State of the planet'],
  date: ['Data', 'Date'],
  money: ['Denaro', 'Money'],
  toxicity: ['Tossicità', 'Toxicity'],
  industry: ['Industria ed energia', 'Industry and energy'],
  leaderboardButton: ['Classifica', 'Leaderboard'],
  planet: ['Pianeta', 'Planet'],
  tabs: ['Schede', 'Panels'],
  details: ['Dettagli', 'Details'],
  gameOver: ['Partita finita', 'Game over'],
  newOverSave: [
    "C'è una partita salvata: una nuova partita la cancella. Vuoi iniziarne una nuova?",
    'There is a saved game: a new game deletes it. Start a new game?',
  ],
  yesNew: ['Sì, nuova partita', 'Yes, new game'],
  keepSave: ['No, tienila', 'No, keep it'],
  newVersion: ['È pronta una nuova versione del gioco.', 'A new version of the game is ready.'],
  endedSave: [
    'La partita salvata è finita. Giorni vissuti:',
    'The saved game has ended. Days lasted:',
  ],
  // What happened, or why nothing did.
  weekOpen: ['Puoi prendere una decisione.', 'You can take a decision.'],
  weekSpent: [
    'Decisione della settimana già presa. La prossima si apre il',
    "This week's decision is taken. The next opens on",
  ],
  weekReason: [
    'Hai già deciso questa settimana: la prossima decisione si apre il',
    'You have decided this week already: the next decision opens on',
  ],
  signedIn: [
    'Accesso al servizio di gioco fatto: premi di nuovo per la classifica.',
    'Signed in to the game service: press again to see the leaderboard.',
  ],
  moreInJournal: ['altri nel diario', 'more in the journal'],
  videoSkipped: ['Video saltato: nessuna ricompensa.', 'Video skipped: no reward.'],
  locked: ['bloccato', 'locked'],
  unlocked: ['sbloccato', 'unlocked'],
  // The journal, its charts and the story of a game.
  journal: ['Diario', 'Journal'],
  happened: ['Cronaca', 'What happened'],
  charts: ['Grafici', 'Charts'],
  day: ['Giorno', 'Day'],
  nothingYet: ['Non è ancora successo nulla.', 'Nothing has happened yet.'],
  older: ['voci più vecchie riassunte', 'older entries summed up'],
  noChange: ['nessun effetto', 'no effect'],
  decisionRefused: ['non presa: mancano i requisiti', 'not taken: requirements not met'],
  videoReward: ['Premio di un video', 'A video’s reward'],
  bounds: ['Riportato nei limiti', 'Brought back within range'],
  traitGained: ['Tratto ottenuto', 'Trait gained'],
  achievementUnlocked: ['Obiettivo sbloccato', 'Achievement unlocked'],
  traitLost: ['Tratto perso', 'Trait lost'],
  ambitionTaken: ['Ambizione scelta', 'Ambition taken'],
  achievement: ['Obiettivo', 'Achievement'],
  ended: ['Fine della partita', 'The game ended'],
  story: ['La tua storia', 'Your story'],
  endToxic: [
    'Il pianeta è soffocato: la tossicità è arrivata al 100%.',
    'The planet choked: toxicity reached 100%.',
  ],
  endEvent: ['La tua strada ti ha portato alla fine:', 'Your road led you to the end:'],
  daysLasted: ['Giorni vissuti', 'Days lasted'],
  score: ['Punteggio', 'Score'],
  turningPoints: ['Le svolte', 'Turning points'],
  earned: ['Obiettivi di questa partita', 'Achievements of this game'],
  none: ['Nessuno', 'None'],
  newGame: ['Nuova partita', 'New game'],
  tapToSkip: ['Tocca per saltare', 'Tap to skip'],
  // The planet's state on the game screen.
  air: ['Aria', 'Air'],
  water: ['Acqua', 'Water'],
  ground: ['Terra', 'Ground'],
  // What each ambition needs, with how far the player has come.
  needsInfluencer: ['Influencer', 'Influencer'],
  influencerHow: ['followers, poi una diretta', 'followers, then a live'],
  needsPolitician: ['Politicante', 'Politician'],
  politicianHow: [
    'di competenza politica (o entra nel partito)',
    'political competence (or join the party)',
  ],
  requirementMet: ['Requisito raggiunto', 'Requirement met'],
  // The tips of a first game.
  tipEvent: [
    'Un evento: scegli una risposta. Ognuna cambia il mondo a modo suo; il diario dice che cosa è cambiato.',
    'An event: pick an answer. Each changes the world in its own way; the journal tells what changed.',
  ],
  tipDecision: [
    'Una volta a settimana puoi prendere una decisione: costa denaro, e la prossima si apre alla data scritta qui.',
    'Once a week you may take a decision: it costs money, and the next one opens on the date written here.',
  ],
  tipTrait: [
    'Hai un nuovo tratto: cambia come ti risponde il mondo. La legenda è sotto Tratti.',
    'You have a new trait: it changes how the world answers you. The legend is under Traits.',
  ],
  tipAmbition: [
    "Un'ambizione è la tua carriera: richiede il suo tratto e si sceglie una volta sola.",
    'An ambition is your career: it needs its trait and is taken only once.',
  ],
  share: ['Condividi la storia', 'Share the story'],
  shareLine: ['La mia partita a Risveglio è durata giorni:', 'My game of Risveglio lasted days:'],
  storyCopied: ['Storia copiata: incollala dove vuoi.', 'Story copied: paste it anywhere.'],
  storyNotShared: [
    'La storia non si può condividere da questo browser.',
    'This browser cannot share the story.',
  ],
} satisfies Record<string, [string, string]>;

const ACHIEVEMENTS: Record<string, [string, string]> = {
  achievement_il_novizio: ['Il novizio', 'The novice'],
  achievement_un_anno_di_salvezza: ['Un anno di salvezza', 'A year of salvation'],
  achievement_il_demone_della_natura: ['Il demone della natura', 'The demon of nature'],
  achievement_il_milione_verde: ['Il milione verde', 'The green million'],
  achievement_mandato_completo: ['Mandato completo', 'A full term'],
  achievement_amico_degli_elementi: ['Amico degli elementi', 'Friend of the elements'],
  achievement_la_valle_verde: ['La valle verde', 'The green valley'],
  achievement_terra_arida: ['Terra arida', 'Barren land'],
  achievement_acqua_putrida: ['Acqua putrida', 'Putrid water'],
  achievement_aria_infuocata: ['Aria infuocata', 'Burning air'],
  achievement_un_cuore_civico: ['Un cuore civico', 'A civic heart'],
  achievement_chi_trova_un_amico: ['Chi trova un amico', 'Who finds a friend'],
  achievement_una_bottiglia_di_troppo: ['Una bottiglia di troppo', 'One bottle too many'],
  achievement_shhh__loro_ci_ascoltano: ['Shhh, loro ci ascoltano', "Shhh, they're listening"],
  achievement_chi__senza_peccato_forse__povero: [
    'Chi è senza peccato (forse) è povero',
    'Who is without sin is (maybe) poor',
  ],
  achievement_quella_vetrina_non_mi_piaceva: [
    'Quella vetrina non mi piaceva',
    "I didn't like that shop window",
  ],
  achievement_qualcuno_che_ti_faccia_sentire_importante: [
    'Qualcuno che ti faccia sentire importante',
    'Someone to make you feel important',
  ],
  achievement_non__facile_essere_un_meme: [
    'Non è facile essere un meme',
    "It's not easy being a meme",
  ],
  achievement_alito_fresco: ['Alito fresco', 'Fresh breath'],
  achievement_il_redivivo: ['Il redivivo', 'Back from the dead'],
  achievement_chi_pi_spende_meno_decide: [
    'Chi più spende meno decide',
    'Who spends more decides less',
  ],
  achievement_ogni_uomo_ha_il_suo_prezzo: ['Ogni uomo ha il suo prezzo', 'Every man has his price'],
  achievement_la_strada_illuminata: ['La strada illuminata', 'The illuminated road'],
  achievement_muoviamoci_insieme: ['Muoviamoci insieme', "Let's move together"],
  achievement_da_oggi_comando_io: ['Da oggi comando io', "From today I'm in charge"],
  achievement_oggi_disegno_io: ['Oggi disegno io', 'Today I draw'],
  achievement_pensiero_collettivo: ['Pensiero collettivo', 'Collective thought'],
  achievement_grande_potere_grande_responsabilit: [
    'Grande potere, grande responsabilità',
    'Great power, great responsibility',
  ],
  achievement_star_del_pianeta: ['Star del pianeta', 'Star of the planet'],
  achievement_la_giusta_politica: ['La giusta politica', 'The right politics'],
};

// The statistics a journal entry can change, as the page names them.
const FIELDS: Record<string, [string, string]> = {
  aria: ['Aria', 'Air'],
  acqua: ['Acqua', 'Water'],
  terra: ['Terra', 'Soil'],
  Toxic: ['Tossicità', 'Toxicity'],
  denaro: ['Denaro', 'Money'],
  followers: ['Followers', 'Followers'],
  bolla: ['Sfera di conoscenza', 'Sphere of knowledge'],
  compinq: ['Competenza inquinamento', 'Pollution competence'],
  comppol: ['Competenza politica', 'Political competence'],
  fazione: ['Fazione pro ambiente', 'Anti-pollution faction'],
  sponsor: ['Sponsor', 'Sponsor'],
  industrieEnergia: ['Industria ed energia', 'Industry and energy'],
};

const column = (language: Language) => (language === 'ENG' ? 1 : 0);

// Null for a field the page does not show (flags, trait counters).
export function fieldName(field: string, language: Language): string | null {
  return FIELDS[field]?.[column(language)] ?? null;
}

export type Word = keyof typeof WORDS;

export function word(name: Word, language: Language): string {
  return WORDS[name][column(language)];
}

// An entry the table lacks shows its service constant.
export function achievementName(constant: string, language: Language): string {
  return ACHIEVEMENTS[constant]?.[column(language)] ?? constant;
}
