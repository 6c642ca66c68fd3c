// A storage that refuses a write: the player is told once, with why, and the writes are tried
// again a while after the last refusal until one gets through, which the player is told too.

const RETRY_MS = 5000;

// Why a storage call failed, in the words the player is told.
export type StorageTrouble = 'full' | 'blocked' | 'refused';

function trouble(error: unknown): StorageTrouble {
  const name = error instanceof DOMException ? error.name : '';
  if (name === 'QuotaExceededError' || name === 'NS_ERROR_DOM_QUOTA_REACHED') return 'full';
  if (name === 'SecurityError') return 'blocked';
  return 'refused';
}

export interface TroubleReports {
  failed(trouble: StorageTrouble): void;
  recovered(): void;
}

export class Retry {
  private failing = false;
  private timer: ReturnType<typeof setTimeout> | undefined;

  // `again` writes what is still pending.
  constructor(
    private readonly reports: TroubleReports,
    private readonly again: () => void,
  ) {}

  failed(error: unknown): void {
    if (!this.failing) {
      this.failing = true;
      console.warn('Risveglio: the browser refused its storage:', error);
      this.reports.failed(trouble(error));
    }
    clearTimeout(this.timer);
    this.timer = setTimeout(this.again, RETRY_MS);
  }

  // What was refused got through.
  gotThrough(): void {
    if (!this.failing) return;
    this.failing = false;
    this.reports.recovered();
  }
}
