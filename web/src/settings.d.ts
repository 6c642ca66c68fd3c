// The deployment's settings, written into the page when it is built (vite.config.ts): the game
// service's origin ('' for none), and each achievement's service identifier by its constant.
declare const __RISVEGLIO_SERVICE__: string;
declare const __RISVEGLIO_ACHIEVEMENT_IDS__: Record<string, string>;
