// The page's values kept in the browser's IndexedDB: written in transactions that complete
// only once the values are on the disk (strict durability, where the engine offers it), many
// values in one transaction, all or nothing. Every tab that takes the game raises a
// generation number kept beside the values, and closes the generation before it; a write
// from a tab of a closed generation (one that was taken over while it hung) is refused in the
// same transaction, so it can never write an older game over a newer one (a tab that hung
// through a thousand takeovers aside). A write asks for nothing before it writes, so that all
// of it is sent at once, even by a page that is closing.

const DATABASE = 'risveglio';
const VALUES = 'valori';
// Kept beside the values, never among them: the latest generation, and a key for each of the
// last CLOSED_KEPT generations closed (each claim closes the one before it).
const GENERATION = 'generazione';
const CLOSED_KEPT = 1000;
const closed = (generation: number) => `chiusa.${generation}`;
const STRICT: IDBTransactionOptions = { durability: 'strict' };

export type Written = 'written' | 'overtaken';

const done = (request: IDBRequest | IDBTransaction) =>
  new Promise<void>((resolve, reject) => {
    if (request instanceof IDBTransaction) {
      request.oncomplete = () => resolve();
      request.onabort = request.onerror = () =>
        reject(request.error ?? new DOMException('The transaction was aborted.', 'AbortError'));
    } else {
      request.onsuccess = () => resolve();
      request.onerror = () =>
        reject(request.error ?? new DOMException('The request failed.', 'UnknownError'));
    }
  });

export class Shelf {
  private generation = 0;

  private constructor(private readonly db: IDBDatabase) {}

  // The shelf, or null when the browser has no IndexedDB or refuses it (a private window of
  // some browsers, a blocked site).
  static async open(): Promise<Shelf | null> {
    try {
      const request = indexedDB.open(DATABASE, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(VALUES);
      await done(request);
      return new Shelf(request.result);
    } catch (error) {
      console.warn("Risveglio: no IndexedDB, the game is kept in the page's local storage:", error);
      return null;
    }
  }

  // Every value, and whether the shelf has ever held anything (a first visit's has not).
  async values(): Promise<{ values: Map<string, string>; used: boolean }> {
    const transaction = this.db.transaction(VALUES, 'readonly');
    let read: Entries = { values: new Map(), generation: 0 };
    entries(transaction.objectStore(VALUES), (found) => (read = found));
    await done(transaction);
    return { values: read.values, used: read.values.size > 0 || read.generation > 0 };
  }

  // Takes the game for this tab: raises the generation and reads every value as it is then,
  // in one transaction, so that no write of an older tab comes between.
  async claim(): Promise<Map<string, string>> {
    const transaction = this.db.transaction(VALUES, 'readwrite', STRICT);
    const store = transaction.objectStore(VALUES);
    let values = new Map<string, string>();
    entries(store, (found) => {
      values = found.values;
      this.generation = found.generation + 1;
      store.put(this.generation, GENERATION);
      store.put(true, closed(found.generation));
      store.delete(closed(found.generation - CLOSED_KEPT));
    });
    await done(transaction);
    return values;
  }

  // Writes `values` in one transaction unless a newer tab has taken the game; resolves once
  // they are on the disk, rejects with the browser's reason when they are not.
  // A page that is `leaving` sends it all at once and asks for the commit: it will hear no
  // answer to wait for. Only then, as Firefox commits what it was sent even when the fence's
  // request fails after that.
  async write(values: Map<string, string>, leaving: boolean): Promise<Written> {
    const transaction = this.db.transaction(VALUES, 'readwrite', STRICT);
    const store = transaction.objectStore(VALUES);
    let refused: Error | null = null;
    try {
      // Fails, and takes the whole transaction with it, once this generation is closed.
      store.add(true, closed(this.generation));
      store.delete(closed(this.generation));
      for (const [key, text] of values) store.put(text, key);
      // An engine without commit() commits once the requests are done, as it always did.
      if (leaving && typeof transaction.commit === 'function') transaction.commit();
    } catch (error) {
      refused = error instanceof Error ? error : new Error(String(error));
      transaction.abort();
    }
    try {
      await done(transaction);
    } catch (error) {
      if (refused) throw refused;
      if (error instanceof DOMException && error.name === 'ConstraintError') return 'overtaken';
      throw error;
    }
    return 'written';
  }
}

interface Entries {
  values: Map<string, string>;
  generation: number;
}

// Reads the whole store within its transaction, which stays open for what `then` asks next.
function entries(store: IDBObjectStore, then: (found: Entries) => void): void {
  const keys = store.getAllKeys(),
    texts = store.getAll();
  // Requests of one transaction succeed in the order they were made.
  texts.onsuccess = () => {
    const found: Entries = { values: new Map(), generation: 0 };
    keys.result.forEach((key, i) => {
      const text: unknown = texts.result[i];
      if (key === GENERATION) found.generation = Number(text) || 0;
      else if (typeof key === 'string' && typeof text === 'string') found.values.set(key, text);
    });
    then(found);
  };
}
