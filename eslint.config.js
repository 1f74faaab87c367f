// The page's JavaScript: the browser's scripts in forms/web, which the page joins into one script
// in the order make_site.py gives (early.js declares the one global, Velmo), the bench's scripts
// that run beside them, and the tests' own scripts under Node.
'use strict';
const js = require('@eslint/js');
const globals = require('globals');

module.exports = [
  { ignores: ['build*/**', 'node_modules/**', '.cache/**'] },
  js.configs.recommended,
  {
    rules: {
      'no-unused-vars': ['error', { args: 'after-used', argsIgnorePattern: '^_' }],
      eqeqeq: 'error',
      'no-var': 'error',
      'prefer-const': ['error', { ignoreReadBeforeAssign: true }],
      strict: ['error', 'global'],
      'no-shadow': 'error',
      'no-implicit-globals': 'error',
    },
  },
  {
    files: ['forms/web/**/*.js', 'bench/**/*.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: { ...globals.browser, Velmo: 'readonly' },
    },
  },
  {
    files: ['forms/web/service-worker.js'],
    languageOptions: { globals: { ...globals.serviceworker } },
  },
  {
    // Where the one global is declared.
    files: ['forms/web/early.js'],
    languageOptions: { globals: { Velmo: 'off' } },
    rules: { 'no-implicit-globals': 'off' },
  },
  {
    files: ['tests/**/*.js', 'eslint.config.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'commonjs', globals: { ...globals.node } },
  },
  {
    // Drives the page: the functions it hands the browser run there.
    files: ['tests/web/lesson_test.js'],
    languageOptions: { globals: { ...globals.browser, Velmo: 'readonly' } },
  },
];
