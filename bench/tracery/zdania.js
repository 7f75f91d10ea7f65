// SPDX-License-Identifier: GPL-3.0-or-later
// Sentences from the word lists through tracery-grammar, for comparison with
// klatwomat-cli. Usage: node zdania.js TEXTY N
// The grammar mirrors the nine templates for a man with their probabilities
// (a choice of k in n is n alternatives, k of them with the part); a category
// kept in both Neutrealne and Meskie picks either file half of the time. The
// sentence after sentence template rule and the no-repeat rule have no
// counterpart in Tracery. Its state is cleared every 100 sentences; the
// sentences are flattened with escapes left in (the fastest way).
'use strict';
const fs = require('fs');
const path = require('path');
const tracery = require(process.env.TRACERY || 'tracery-grammar');

const [texty, ileTekst] = process.argv.slice(2);
const ile = Number(ileTekst || 10000);
const kategorie = ['Przymiotnik_mianownik', 'Rzeczownik_wolacz', 'Masz', 'Skad', 'Imieslow',
  'Reczownik_dopelniacz', 'Czasownik_rozkazujacy', 'Przymiotnik_narzednik', 'Reczownik_czym',
  'Cale_zdania', 'Zrobie_ci', 'Wygladasz', 'Grozby', 'Pytania'];

const g = {};
const wpisy = (plik) => fs.readFileSync(plik, 'latin1').split(/\r\n|\r|\n/)
  .filter((w) => w.length > 0).map((w) => w.replace(/[\\#\[\]]/g, (z) => '\\' + z));
for (const k of kategorie) {
  const zrodla = [];
  for (const folder of ['Neutrealne', 'Meskie']) {
    const plik = path.join(texty, folder, k + '.txt');
    if (fs.existsSync(plik)) {
      g[`${k}_${folder}`] = wpisy(plik);
      zrodla.push(`#${k}_${folder}#`);
    }
  }
  g[k] = zrodla;
}
// k alternatives of `tak` and n - k of `nie`.
const szansa = (k, n, tak, nie = '') => Array.from({length: n}, (_, i) => (i < k ? tak : nie));
const jestes = 'jeste\x9c', wygladasz = 'wygl\xb9dasz';
g.skad = szansa(1, 4, ' z #Skad#');
g.przymiotnik34 = szansa(3, 4, '#Przymiotnik_mianownik# ');
g.przezwisko14 = szansa(3, 4, ' #przymiotnik34##Rzeczownik_wolacz##skad#');
g.i14 = szansa(1, 4, ' i #Reczownik_dopelniacz#');
g.ty13 = szansa(1, 3, 'ty ');
g.przym67 = szansa(6, 7, '#Przymiotnik_mianownik# ');
g.ogon1 = [', masz #Masz##przezwisko14#', ', #Imieslow# przez #Reczownik_dopelniacz##i14#',
  ', #Czasownik_rozkazujacy# #Przymiotnik_mianownik# #Rzeczownik_wolacz##skad#'];
g.s1 = '#ty13##przym67##Rzeczownik_wolacz##ogon1#';
g.imieslow23 = szansa(2, 3, ' #Imieslow# przez #Reczownik_dopelniacz#');
g.s2 = ['#Czasownik_rozkazujacy# #Przymiotnik_mianownik# #Rzeczownik_wolacz##imieslow23#',
  '#Czasownik_rozkazujacy# i #Czasownik_rozkazujacy# #Przymiotnik_mianownik# #Rzeczownik_wolacz##skad#'];
g.s3rozkaz = szansa(4, 5, ', #Czasownik_rozkazujacy# #Rzeczownik_wolacz#');
g.s3 = `${jestes} #Przymiotnik_narzednik# #Reczownik_czym##s3rozkaz##skad#`;
g.przym23 = szansa(2, 3, '#Przymiotnik_mianownik# ');
g.przym56 = szansa(5, 6, '#Przymiotnik_mianownik# ');
g.s4 = ['masz #Masz#', ...szansa(4, 4, 'masz #Masz# ty #przym23##Rzeczownik_wolacz##skad#')];
g.s6 = ['zrobi\xea ci #Zrobie_ci#', ...szansa(5, 5, 'zrobi\xea ci #Zrobie_ci# ty #przym56##Rzeczownik_wolacz##skad#')];
g.s7 = [`${wygladasz} #Wygladasz#`, ...szansa(5, 5, `${wygladasz} #Wygladasz# ty #przym56##Rzeczownik_wolacz##skad#`)];
g.s5 = '#Cale_zdania#';
g.s8 = '#Grozby#';
g.s9 = '#Pytania#';
g.koniec = szansa(1, 10, '!', '.');
g.origin = ['#s1##koniec#', '#s2##koniec#', '#s3##koniec#', '#s4##koniec#', '#s5##koniec#',
  '#s6##koniec#', '#s7##koniec#', '#s8##koniec#', '#s9##koniec#'];

// With a third argument "blok", each block of 100 sentences is one flatten
// of a rule of 100 sentences, instead of one flatten per sentence.
const gramatyka = tracery.createGrammar(g);
const zdania = [];
if (process.argv[4] === 'blok') {
  for (let i = 0; i < ile; i += 100) {
    gramatyka.clearState();
    const n = Math.min(100, ile - i);
    zdania.push(gramatyka.flatten(Array(n).fill('#origin#').join(' '), true));
  }
} else {
  for (let i = 0; i < ile; ++i) {
    if (i % 100 === 0) gramatyka.clearState();
    zdania.push(gramatyka.flatten('#origin#', true));
  }
}
process.stdout.write(zdania.join(' ') + '\n', 'latin1');
