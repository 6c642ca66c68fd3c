-- Players, their tickets and unlocks, the verified results and the boards. Times are
-- milliseconds since 1970 (UTC). Written for both SQLite and PostgreSQL.

CREATE TABLE players (
  id TEXT PRIMARY KEY,
  token_hash TEXT NOT NULL UNIQUE,  -- SHA-256 of the secret token, in hex; the token itself is never kept
  created BIGINT NOT NULL
);

CREATE TABLE games (
  id TEXT PRIMARY KEY,
  player TEXT NOT NULL REFERENCES players (id),
  seed BIGINT NOT NULL,
  daily TEXT,  -- the challenge's date, for a daily ticket
  issued BIGINT NOT NULL
);

-- One row per accepted result: a ticket's game, or a game begun offline (its id made from the
-- player and the record). The answer is kept as it was first given, so that the same record
-- sent again is answered the same.
CREATE TABLE results (
  id TEXT PRIMARY KEY,
  player TEXT NOT NULL REFERENCES players (id),
  record_hash TEXT NOT NULL UNIQUE,
  days INTEGER NOT NULL,
  ending TEXT NOT NULL,
  offline INTEGER NOT NULL,
  received BIGINT NOT NULL,
  answer TEXT NOT NULL
);

CREATE TABLE unlocks (
  player TEXT NOT NULL REFERENCES players (id),
  achievement TEXT NOT NULL,
  unlocked BIGINT NOT NULL,
  confirmed INTEGER NOT NULL,  -- 1 once a replayed game earned it
  PRIMARY KEY (player, achievement)
);

-- A player's best entry on each board. `place` orders a board from the best: minus the days on
-- a board of the most days, the days on a board of the fewest.
CREATE TABLE entries (
  board TEXT NOT NULL,
  player TEXT NOT NULL REFERENCES players (id),
  place INTEGER NOT NULL,
  days INTEGER NOT NULL,
  at BIGINT NOT NULL,
  result TEXT NOT NULL REFERENCES results (id),
  offline INTEGER NOT NULL,
  PRIMARY KEY (board, player)
);
CREATE INDEX entries_by_place ON entries (board, place, at, player);

-- How many entries of a board hold each place: a rank is one plus the entries of the better
-- places, a sum over at most a few thousand rows whatever the board's size.
CREATE TABLE places (
  board TEXT NOT NULL,
  place INTEGER NOT NULL,
  entries BIGINT NOT NULL,
  PRIMARY KEY (board, place)
);

CREATE TABLE board_sizes (
  board TEXT PRIMARY KEY,
  entries BIGINT NOT NULL
);

-- Of the verified games, how many took each answer of each event.
CREATE TABLE choices (
  event TEXT NOT NULL,
  answer INTEGER NOT NULL,
  games BIGINT NOT NULL,
  PRIMARY KEY (event, answer)
);

CREATE TABLE daily (
  date TEXT PRIMARY KEY,
  seed BIGINT NOT NULL
);
