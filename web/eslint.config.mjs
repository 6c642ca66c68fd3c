// The page's linter: ESLint's and typescript-eslint's recommended and strict rules, with the
// types, over the page's own code (src); any finding fails (npm run lint).
import js from '@eslint/js';
import tseslint from 'typescript-eslint';

export default tseslint.config(
  { ignores: ['dist/', 'node_modules/'] },
  js.configs.recommended,
  ...tseslint.configs.strictTypeChecked,
  {
    files: ['src/**/*.ts'],
    languageOptions: {
      parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname },
    },
    rules: {
      // Numbers are written into texts and styles all over the page.
      '@typescript-eslint/restrict-template-expressions': ['error', { allowNumber: true }],
      '@typescript-eslint/no-confusing-void-expression': ['error', { ignoreArrowShorthand: true }],
      // The page's fixed elements (index.html) are there by construction.
      '@typescript-eslint/no-non-null-assertion': 'off',
    },
  },
);
